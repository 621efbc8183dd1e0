-- The scripts' side of UiView. Before each call the host writes curUi, clsName, _bindObj and target into this
-- table.

local Bindings = require("framework.Bindings")

local UiManager = {}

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
    Host.Engine.Log.Info("Hello from " .. name)
    Host.UiManager.Instance:ResetScreenMatch(Host.GameMain.Instance.uiCanvas)
end

return UiManager
