-- Drives the tour, a step each frame. The unload function leaves the tour's modules alone, so a round goes on
-- through a hot update; what must outlast the whole Lua state is in the settings store.

local player = require("tour.player")
local route = require("tour.route")
local soak = require("tour.soak")
local E = Host.Engine

local ALBUM = os.getenv("SAMPLE_TOUR")
local ROUNDS = tonumber(os.getenv("SAMPLE_ROUNDS"))

local tour = coroutine.create(function()
    for round = E.Settings.GetInt("tour.roundsDone") + 1, ROUNDS do
        player.album = round == 1 and ALBUM
        route()
        soak.churn(round)
        E.Settings.SetInt("tour.roundsDone", round)
        soak.measure(round, ROUNDS)
        if round < ROUNDS then
            soak.restart(round)
        end
    end
    E.Log.Info("tour: the end")
end)

return function()
    local isWell, failure = coroutine.resume(tour)
    if not isWell then
        player.album = ALBUM
        player.photograph("failure")
        E.Log.Error(debug.traceback(tour, failure))
    end
    if coroutine.status(tour) == "dead" then
        E.Application.Quit()
    end
end
