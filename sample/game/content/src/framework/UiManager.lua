-- The scripts' side of UiView. Before each call the host writes curUi, clsName, _bindObj and target into this
-- table. The view "Lobby" is the template views/Lobby.prefab with the class in src/views/Lobby.lua.

local Bindings = require("framework.Bindings")
local E = Host.Engine

local UiManager = {scenes = {}}

local screen

function UiManager:dispatch(name)
    if name == "bindCurUi" then
        Bindings.bind(self.curUi, "views", self.clsName)
    elseif name == "bindObjToUi" then
        Bindings.addObject(self.curUi, self._bindObj)
    else
        Bindings.call(self.curUi, name)
    end
end

-- A button wired with "tap;2" calls the view's tap("2"). A toggle's state comes before the argument.
function UiManager:onLuaClick(name, ...)
    Bindings.call(self.curUi, name, ...)
end

-- On the first frame of every scene that has a GameScene.
function UiManager:showScene(name)
    self.scenes[name]()
end

function UiManager:add(name, parent)
    local template = Host.ResManager.Instance:GetTemplate("views/" .. name .. ".prefab")
    local view = E.SceneObject.Instantiate(template, parent.transform)
    view.name = name
    return view
end

-- Slides a view in, in place of the one that was opened last.
function UiManager:open(name)
    self:close()
    screen = self:add(name, Host.GameMain.Instance.uiCanvas:FindChild("Screens"))
    screen.transform:FillParent()
    screen.transform.anchoredPosition = E.Vector2(0, -36)
    screen.transform:TweenField("anchoredPosition", E.Vector2(0, 0), 0.35):SetEase(E.Ease.OutCubic)
    local group = screen:AddComponent("CanvasGroup")
    group.alpha = 0
    group:TweenFade(1, 0.25)
    nox.emit("screenOpened", name)
end

function UiManager:close()
    if E.Object.IsAlive(screen) then
        E.SceneObject.Destroy(screen)
    end
end

return UiManager
