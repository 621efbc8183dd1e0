#include "engine/scene/Application.h"

#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/Scene.h"

#include <malloc.h>

namespace nox {

NOX_DESCRIBE(Application, "Engine.Application") {
    c.StaticReadOnly("identifier", [] { return Application::Instance().identifier; });
    c.StaticReadOnly("version", [] { return Application::Instance().version; });
    c.StaticReadOnly("dataFolder", [] { return Application::Instance().dataFolder; });
    c.StaticReadOnly("isHeadless", [] { return Application::Instance().isHeadless; });
    c.StaticReadOnly("sceneName", [] { return Scene::Instance().Name(); });
    c.StaticReadOnly("activeComponentCount", [] { return Scene::Instance().ActiveComponents().size(); });
    c.StaticReadOnly("heapSize", [] {
        const auto heap = mallinfo2();
        return heap.uordblks + heap.hblkhd;
    });
    c.Static("Quit()", [] { Application::Instance().Quit(); });
}

Application& Application::Instance() {
    return Service<Application>();
}

template <class Notify>
void Application::Broadcast(const Notify& notify) {
    for (const Handle<Component>& component : Scene::Instance().ActiveComponents()) {
        if (component)
            Guarded([&] { notify(*component); });
    }
}

void Application::NotifyPause(bool isPaused) {
    Broadcast([&](Component& component) { component.OnApplicationPause(isPaused); });
}

void Application::NotifyFocus(bool hasFocus) {
    Broadcast([&](Component& component) { component.OnApplicationFocus(hasFocus); });
}

void Application::NotifyLowMemory() {
    Broadcast([](Component& component) { component.OnApplicationLowMemory(); });
}

void Application::NotifyQuit() {
    Broadcast([](Component& component) { component.OnApplicationQuit(); });
}

} // namespace nox
