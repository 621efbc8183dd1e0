-- What the host calls: the frame, events, and the dispatchers of bound objects and views.

local nox = {}

local listeners = {}

function nox.on(event, listener)
    listeners[event] = listeners[event] or {}
    table.insert(listeners[event], listener)
end

function nox.emit(event, ...)
    for _, listener in ipairs(listeners[event] or {}) do
        listener(...)
    end
end

function nox.invokePool(name, argCount)
    ObjectPool:dispatch(name, argCount)
end

function nox.invokeUi(name)
    UiManager:dispatch(name)
end

return nox
