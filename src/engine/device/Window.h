#pragma once

#include "engine/base/Maths.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Window;
union SDL_Event;

namespace nox {

/// The window and its OpenGL ES 3 context. In a headless run it is an invisible one, opened when something
/// is first drawn. Main thread only.
class Window {
public:
    /// Opens it at the screen's size, or smaller in the same shape where that would not fit on the display,
    /// or throws an `Error` that says what to do.
    static Window& Instance();

    Window();

    /// The largest size of the same shape as `wanted` that is no larger, and fits in `room`; never below
    /// one pixel a side.
    static glm::ivec2 FitWithin(glm::ivec2 wanted, glm::ivec2 room);

    /// Expires with the context, which takes everything that was made in it along.
    std::weak_ptr<void> Context() const { return _context; }

    /// Hands what has happened since the last call to `Input`, `Screen` and `Application`.
    void PumpEvents();

    /// Shows what has been drawn, after that many refreshes of the display; 0 does not wait.
    void Present(int verticalBlanks);

private:
    struct Video {
        Video();
        ~Video();
    };

    void Dispatch(const SDL_Event& event);
    void DispatchWindowEvent(const SDL_Event& event);
    void DispatchFinger(const SDL_Event& event);
    void PlaceOnDisplay();
    bool HasFrame() const;
    void SetPaused(bool isPaused);
    void MeasureScreen();
    Vector2 ToScreen(int x, int y) const;

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::shared_ptr<void> _context;
    /// The device and the number that the system knows each finger by, by finger id.
    std::vector<std::optional<std::pair<int64_t, int64_t>>> _fingers;
    std::optional<int> _verticalBlanks;
    std::chrono::steady_clock::time_point _lastPresented;
    bool _isPaused = false;
    int _pumpsToAwaitFrame = 0;
};

} // namespace nox
