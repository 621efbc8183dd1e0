local E = Host.Engine

nox = {}

function nox.emit(event)
    E.Log.Info(event)
end

UiManager = {}

function UiManager:showScene(name)
    E.Log.Info("Hello from " .. name)
    Host.ScheduleManager.Instance:Once(E.Application.Quit, 1)
end
