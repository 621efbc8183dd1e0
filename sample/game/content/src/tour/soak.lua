-- What happens between the rounds of a long tour: restarts, and the proof that nothing piles up.

local player = require("tour.player")
local E = Host.Engine

-- By then, every cache is as full as it gets.
local SETTLED_ROUND = 10

local function entriesOf(folder)
    local listing <close> = io.popen("ls /proc/$PPID/" .. folder .. " | wc -l")
    return listing:read("n")
end

-- Memory may differ a little, with the room that tables and buffers happen to have; a count may not. The arena
-- gives back the blocks of 64 KiB that nothing lives in, so the heap also moves by the two or three blocks that
-- what lasts happens to keep.
local FIGURES = {
    {name = "heap KB", slack = 192, read = function() return E.Application.heapSize // 1024 end},
    {name = "Lua KB", slack = 8, read = function() return Host.Utils.GetMemorySize() // 1024 end},
    {name = "load handles", read = function() return E.Asset.liveHandleCount end},
    {name = "components", read = function() return E.Application.activeComponentCount end},
    {name = "tweens", read = function() return E.Tweens.activeCount end},
    {name = "files", read = function() return entriesOf("fd") end},
    {name = "threads", read = function() return entriesOf("task") end},
}

local soak = {}

function soak.measure(round, lastRound)
    if round % SETTLED_ROUND ~= 0 and (round < SETTLED_ROUND or round ~= lastRound) then
        return
    end
    collectgarbage()
    collectgarbage()
    local report, grown = {}, {}
    for i, figure in ipairs(FIGURES) do
        local value, key = figure.read(), "tour." .. figure.name
        if round == SETTLED_ROUND then
            E.Settings.SetInt(key, value)
        elseif value > E.Settings.GetInt(key) + (figure.slack or 0) then
            table.insert(grown, figure.name)
        end
        report[i] = value .. " " .. figure.name
    end
    E.Log.Info(("tour: after round %d: %s"):format(round, table.concat(report, ", ")))
    assert(round < lastRound or #grown == 0, "grown since round " .. SETTLED_ROUND .. ": " .. table.concat(grown, ", "))
end

-- A screen of many widgets, made and destroyed. Up to the settled round they are all of one kind, and after it
-- rounds alternate between two kinds: room that the first kind freed must serve the other, or the heap grows.
-- Both have as many components, and as many that take input, so that only the room they take differs.
local KINDS = {{"Label", "Toggle"}, {"Image", "Toggle"}}

function soak.churn(round)
    local kind = KINDS[round > SETTLED_ROUND and round % 2 + 1 or 1]
    local screen = E.SceneObject("Churn", E.SceneObject.Find("Canvas").transform)
    for _ = 1, 3000 do
        local widget = E.SceneObject("Widget", screen.transform)
        for _, type in ipairs(kind) do
            widget:AddComponent(type)
        end
    end
    player.pause(0.1)
    E.SceneObject.Destroy(screen)
    player.pause(0.1)
end

-- In turn: a new Lua state, whose own tour takes over; and a restart within this one, by way of the first scene.
function soak.restart(round)
    if round % 2 == 1 then
        Host.ScheduleManager.Instance:Once(function()
            AddrHotUpdate:unLoadPakage()
            Host.LuaManager.Instance:ReInitLuaEnv()
        end, 0)
        player.await("the end of this Lua state", function() return false end)
    end
    Host.LuaManager.Instance:InitLuaEnv()
    player.find("Lobby")
    Host.LuaManager.LoadScene("Boot")
end

return soak
