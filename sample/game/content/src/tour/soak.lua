-- What happens between the rounds of a long tour: restarts, and the proof that nothing piles up.

local player = require("tour.player")
local E = Host.Engine

-- By then, every cache is as full as it gets.
local SETTLED_ROUND = 10

local function entriesOf(folder)
    local listing <close> = io.popen("ls /proc/$PPID/" .. folder .. " | wc -l")
    return listing:read("n")
end

-- A count may not change once the caches are full. Memory moves a little from one checkpoint to the next, with
-- the room that tables and buffers happen to have and the 64 KiB arena blocks that what lasts happens to keep, so
-- it is judged by its trend: the median of the slopes between every two checkpoints, which the noise and a few
-- steps hardly move and a leak does, times the rounds since the settled round.
local FIGURES = {
    {name = "heap KB", slack = 192, read = function() return E.Application.heapSize // 1024 end},
    {name = "Lua KB", slack = 8, read = function() return Host.Utils.GetMemorySize() // 1024 end},
    {name = "load handles", read = function() return E.Asset.liveHandleCount end},
    {name = "components", read = function() return E.Application.activeComponentCount end},
    {name = "tweens", read = function() return E.Tweens.activeCount end},
    {name = "files", read = function() return entriesOf("fd") end},
    {name = "threads", read = function() return entriesOf("task") end},
}

-- For the check that a leak fails the soak: the settings store keeps this many KB more in each round.
local LEAK_KB = tonumber(os.getenv("SAMPLE_SOAK_LEAK_KB") or "0")

local soak = {}

-- How much the figure has grown over the checkpoints, each {round, value}: a count from the first to the last, and
-- memory by its trend.
function soak.growth(checkpoints, slack)
    local first, last = checkpoints[1], checkpoints[#checkpoints]
    if not slack then
        return last[2] - first[2]
    end
    local slopes = {}
    for i = 1, #checkpoints do
        for j = i + 1, #checkpoints do
            local a, b = checkpoints[i], checkpoints[j]
            slopes[#slopes + 1] = (b[2] - a[2]) / (b[1] - a[1])
        end
    end
    if #slopes == 0 then
        return 0
    end
    table.sort(slopes)
    local middle = (#slopes + 1) / 2
    return (slopes[math.floor(middle)] + slopes[math.ceil(middle)]) / 2 * (last[1] - first[1])
end

local function checkpointsOf(key)
    local checkpoints = {}
    for round, value in E.Settings.GetText(key):gmatch("(%d+):(%-?%d+)") do
        checkpoints[#checkpoints + 1] = {tonumber(round), tonumber(value)}
    end
    return checkpoints
end

function soak.measure(round, lastRound)
    if LEAK_KB > 0 then
        E.Settings.SetText("tour.leak", ("x"):rep(round * LEAK_KB * 1024))
    end
    if round % SETTLED_ROUND ~= 0 and (round < SETTLED_ROUND or round ~= lastRound) then
        return
    end
    collectgarbage()
    collectgarbage()
    -- All are read before the checkpoints, which make garbage of their own.
    local values, report, growths, grown = {}, {}, {}, {}
    for i, figure in ipairs(FIGURES) do
        values[i] = figure.read()
    end
    for i, figure in ipairs(FIGURES) do
        local value, key = values[i], "tour." .. figure.name
        local earlier = round == SETTLED_ROUND and "" or E.Settings.GetText(key) .. " "
        E.Settings.SetText(key, ("%s%d:%d"):format(earlier, round, value))
        report[i] = value .. " " .. figure.name
        local growth = soak.growth(checkpointsOf(key), figure.slack)
        growths[i] = ("%.0f %s"):format(growth, figure.name)
        if growth > (figure.slack or 0) then
            table.insert(grown, ("%s by %.0f"):format(figure.name, growth))
        end
    end
    E.Log.Info(("tour: after round %d: %s"):format(round, table.concat(report, ", ")))
    if round == lastRound and round > SETTLED_ROUND then
        E.Log.Info(("tour: grown since round %d: %s"):format(SETTLED_ROUND, table.concat(growths, ", ")))
        assert(#grown == 0, "grown since round " .. SETTLED_ROUND .. ": " .. table.concat(grown, ", "))
    end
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
