-- A player for the tour, who works the real controls with a finger. Call these from a coroutine that is resumed
-- once a frame. Headless frames outrun the clock, so whatever involves a server or a load is awaited.

local E = Host.Engine

local PATIENCE = 60

local player = {}

local function search(transform, name)
    for i = 0, transform.childCount - 1 do
        local child = transform:GetChild(i)
        local found = child.sceneObject.active and (child.name == name and child or search(child, name))
        if found then
            return found
        end
    end
end

local function canvas()
    local object = E.SceneObject.Find("Canvas")
    return object and object.transform
end

function player.await(what, condition)
    local deadline = os.time() + PATIENCE
    while true do
        local result = condition()
        if result then
            return result
        end
        assert(os.time() < deadline, "gave up waiting for " .. what)
        coroutine.yield()
    end
end

-- In game time, for animations.
function player.pause(seconds)
    local resumeAt = E.Time.time + seconds
    player.await("the clock", function() return E.Time.time >= resumeAt end)
end

-- The transform of the active object of that name.
function player.find(name)
    return player.await(name, function() return canvas() and search(canvas(), name) end)
end

function player.sees(text)
    for _, label in ipairs(canvas() and canvas().sceneObject:GetComponentsInChildren("Label") or {}) do
        if label.text == text then
            return true
        end
    end
    return false
end

function player.read(text)
    player.await(('the text "%s"'):format(text), function() return player.sees(text) end)
end

local function middleOf(name)
    local transform = player.find(name)
    E.Canvas.UpdateAll()
    local center = transform.rect.center
    local point = transform:ToWorld(E.Vector3(center.x, center.y, 0))
    return E.Vector2(point.x, point.y)
end

local function touch(point, phase)
    E.Input.ReportTouch(0, point, phase)
    coroutine.yield()
end

function player.tap(name, heldFor)
    local point = middleOf(name)
    touch(point, E.TouchPhase.Began)
    player.pause(heldFor or 0)
    touch(point, E.TouchPhase.Ended)
end

-- From the object's middle, by multiples of its width and its height.
function player.drag(name, across, up)
    local from, rect = middleOf(name), player.find(name).rect
    local distance = E.Vector2(across * rect.width, up * rect.height) * canvas().localScale.x
    touch(from, E.TouchPhase.Began)
    for step = 1, 20 do
        touch(from + distance * (step / 20), E.TouchPhase.Moved)
    end
    touch(from + distance, E.TouchPhase.Ended)
end

-- Every round draws the screen, but only the first saves it.
function player.photograph(name)
    local picture = E.Renderer.Capture()
    if player.album then
        Host.FileUtils.CreateFile(("%s/%s.png"):format(player.album, name), picture:EncodePng())
    end
    picture:Destroy()
end

return player
