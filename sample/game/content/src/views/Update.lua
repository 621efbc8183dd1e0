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

-- A download goes on when the player leaves this screen, so what it shows is kept here, for the card that shows
-- it now. While it runs its button is off; every download answers, so it comes on again.
local downloads = {}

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
    local download = downloads[title] or {fraction = 0, text = "0%"}
    downloads[title] = download
    local button
    function download.show(fraction, text)
        download.fraction, download.text = fraction, text
        if E.Object.IsAlive(progress) then
            kit.part(progress, "Bar", "Slider").value = fraction
            kit.setText(progress, "Text", text)
            button.interactable = not download.isRunning
        end
    end
    local function onProgress(fraction)
        download.show(fraction, ("%.0f%%"):format(100 * fraction))
    end
    local function onComplete(result)
        download.isRunning = false
        download.show(result == "complete" and 1 or 0, result == "complete" and "Done" or "No news")
        nox.emit("downloadEnded")
    end
    button = kit.buttons(card, {caption, function()
        download.isRunning = true
        download.show(download.fraction, download.text)
        start(onComplete, onProgress)
    end})
    download.show(download.fraction, download.text)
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
