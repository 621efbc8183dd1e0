/*
 * Describes the running game to the reflection layer and passes application events on to
 * components. The `Notify` functions differ only in the callback they name: `Broadcast` walks the
 * scene's active components and makes the call on each. `Quit` merely sets a flag, so the frame in
 * progress still runs to its end.
 */
#include "engine/scene/Application.h"

#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/Scene.h"

#include <malloc.h>

namespace nox {

NOX_DESCRIBE(Application, "Engine.Application") {
    c.About("The running game: what it is, where it keeps its data, and how to end it.");
    c.StaticReadOnly("identifier", [] {
         return Application::Instance().identifier;
     }).About("The game's identifier from game.json: \"com.example.game\".");
    c.StaticReadOnly("version", [] {
         return Application::Instance().version;
     }).About("The game's version from game.json: \"1.0.0\".");
    c.StaticReadOnly("dataFolder", [] {
         return Application::Instance().dataFolder;
     }).About("The persistent data folder, where the game may write.");
    c.StaticReadOnly("isHeadless", [] {
         return Application::Instance().isHeadless;
     }).About("True when there is no window and no sound device, as in tests.");
    c.StaticReadOnly("sceneName", [] {
         return Scene::Instance().Name();
     }).About("The name of the scene that is loaded.");
    c.StaticReadOnly("activeComponentCount", [] {
         return Scene::Instance().ActiveComponents().size();
     }).About("How many components are active in the scene now.");
    c.StaticReadOnly("heapSize", [] {
         // `uordblks` leaves out the blocks that malloc maps on their own, usually the big ones,
         // so `hblkhd` is added to count those too.
         const auto heap = mallinfo2();
         return heap.uordblks + heap.hblkhd;
     }).About("The bytes that the process has allocated and not freed.");
    c.Static("Quit()", [] { Application::Instance().Quit(); }).About("Ends the run after this frame.");
}

Application& Application::Instance() {
    return Service<Application>();
}

// Defined here rather than in the header, so it can be instantiated only in this file.
template <class Notify>
void Application::Broadcast(const Notify& notify) {
    // The list holds handles because a callback may destroy a component that comes later in it; a
    // handle that no longer reaches its component is skipped. Each call has its own `Guarded`, so
    // one that throws does not keep the rest from being told.
    for (const Handle<Component>& component : Scene::Instance().ActiveComponents()) {
        if (component)
            Guarded([&] { notify(*component); });
    }
}

void Application::NotifyPause(bool isPaused) {
    // Capturing by reference is fine, as `Broadcast` makes its calls before it returns.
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
