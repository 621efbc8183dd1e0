-- The foreground update, which restarts Lua on the new scripts, and a sub-package, which is used at once.

local edition = require("edition")
local kit = require("game.kit")
local E = Host.Engine
local res = Host.ResManager.Instance
local updater = Host.AddrHotUpdate.Instance

local URL = os.getenv("SAMPLE_UPDATE_SERVER") or "http://127.0.0.1:8000"

-- Until an update ends, its new files cannot be loaded, so the player must stay on this screen.
local function updateGame(onComplete, onProgress)
    local controls = Host.GameMain.Instance.uiCanvas:GetComponent("CanvasGroup")
    controls.interactable = false
    updater:DoDownLoad(URL, function(result)
        controls.interactable = true
        onComplete(result)
    end, onProgress)
end

local function fetchPostcard(onComplete, onProgress)
    updater:DoDownloadSubPackage(URL, 1, onComplete, onProgress)
end

local Update = {}

function Update:onAwake()
    kit.setText(self.objs.Edition, "Name", edition.name)
    kit.setText(self.objs.Edition, "Version", "Version " .. edition.version)
    kit.part(self.objs.Edition, "Emblem", "Image").sprite = res:GetAtlasSprite("ui/Pictures", edition.emblem)

    self:addDownload("Hot update", "New scripts and a new sky, without leaving the game.", "Update now", updateGame)
    self:addDownload("Sub-package", "A postcard that was left out of the shipped game.", "Download", fetchPostcard)
    self.objs.Mailbox.transform.siblingIndex = self.transform.childCount - 1
    self:showPostcard()
    nox.on("downloadEnded", self, function() self:showPostcard() end)
end

function Update:addDownload(title, note, caption, start)
    local card = kit.card(self.sceneObject, title, note)
    local progress = kit.make("ui/Progress", card)
    -- A sub-package goes on downloading if the player leaves this screen.
    local function show(fraction, text)
        if E.Object.IsAlive(progress) then
            kit.part(progress, "Bar", "Slider").value = fraction
            kit.setText(progress, "Text", text)
        end
    end
    local function onProgress(fraction)
        show(fraction, ("%.0f%%"):format(100 * fraction))
    end
    local function onComplete(result)
        show(result == "complete" and 1 or 0, result == "complete" and "Done" or "No news")
        nox.emit("downloadEnded")
    end
    kit.buttons(card, {caption, function() start(onComplete, onProgress) end})
end

function Update:showPostcard()
    local mailbox = self.objs.Mailbox
    local postcard = not mailbox:FindChild("Postcard") and res:InstantiateObject("postcard/Postcard.prefab")
    if postcard then
        postcard.name = "Postcard"
        postcard.transform:SetParent(mailbox.transform, false)
        postcard.transform:FillParent()
        kit.pop(postcard)
    end
end

return Update
