-- The host starts the game by requiring this module, and finds these tables by their global names.

nox = require("framework.nox")
ObjectPool = require("framework.ObjectPool")
UiManager = require("framework.UiManager")
AddrHotUpdate = require("framework.AddrHotUpdate")

local res = Host.ResManager.Instance

-- The package's own scene holds only the services, so that an update can replace everything else.
function UiManager.scenes.Boot()
    Host.AdHelper.initAd()
    Host.SdkHelper.AttributionLaunched(true)
    Host.SoundManager.Instance:PlayMusic("sounds/lullaby")
    res:LoadSceneAsync("scenes/Main")
end

function UiManager.scenes.Main()
    local canvas = Host.GameMain.Instance.uiCanvas
    Host.UiManager.Instance:ResetScreenMatch(canvas)
    UiManager:add("Header", canvas)
    UiManager:open("Lobby")
end

if Host.AddrHotUpdate.isReload then
    res:LoadSceneAsync("scenes/Main")
end

if os.getenv("SAMPLE_TOUR") then
    local step = require("tour.run")
    nox.on("update", "tour", step)
end
