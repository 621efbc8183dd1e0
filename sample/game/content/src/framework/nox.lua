-- What the host calls: the frame, events, and the dispatchers of bound objects and views.

local nox = {}

local listeners = {}

-- The listener stays until nox.off(owner), which is called for a view or an object when it is destroyed.
function nox.on(event, owner, listener)
    listeners[event] = listeners[event] or {}
    listeners[event][owner] = listener
end

function nox.off(owner)
    for _, byOwner in pairs(listeners) do
        byOwner[owner] = nil
    end
end

function nox.emit(event, ...)
    -- A listener may add and remove others, so the walk is over a copy.
    local byOwner, owners = listeners[event] or {}, {}
    for owner in pairs(byOwner) do
        owners[#owners + 1] = owner
    end
    for _, owner in ipairs(owners) do
        if byOwner[owner] then
            byOwner[owner](...)
        end
    end
end

function nox.update(dt)
    nox.emit("update", dt)
end

function nox.invokePool(name, argCount)
    ObjectPool:dispatch(name, argCount)
end

function nox.invokeUi(name)
    UiManager:dispatch(name)
end

return nox
