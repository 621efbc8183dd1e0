/*
 * Owns SDL's video subsystem, the window and its OpenGL ES 3 context, and ties them to the engine.
 * PumpEvents drains SDL's queue through Dispatch, which hands mouse, finger and key events to
 * Input, and quit, focus, pause and low-memory events to Application; Present swaps the frame and
 * paces the loop. Screen's size is read to create the window and written back when SDL reports a
 * change. A headless run gets a window of one by one and leaves Screen alone.
 */
#include "engine/device/Window.h"

#include "engine/base/Error.h"
#include "engine/base/Services.h"
#include "engine/device/Input.h"
#include "engine/scene/Application.h"
#include "engine/scene/Screen.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <thread>

#ifdef __SANITIZE_ADDRESS__
// What the graphics driver keeps in its globals would look leaked once it has been unloaded, so it never is.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

namespace nox {
namespace {

constexpr int USUAL_REFRESH_RATE = 60;
/// A second or so: after that the frame is taken to be none, and the window is the player's to move.
constexpr int PUMPS_TO_AWAIT_FRAME = 60;

[[noreturn]] void ThrowNoWindow(std::string_view reason) {
    if (Application::Instance().isHeadless)
        throw Error("cannot draw off screen ({}): an EGL driver for OpenGL ES 3 is needed", reason);
    throw Error("cannot open a window ({}): set DISPLAY, or run with --headless", reason);
}

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE:
        return Key::Submit;
    case SDLK_ESCAPE:
    // Android's back button arrives as this key.
    case SDLK_AC_BACK:
        return Key::Cancel;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    default:
        return std::nullopt;
    }
}

void ReportKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = KeyOf(event.keysym.sym);
    // Repeats pass for the arrows, so holding one keeps navigating, but not for Submit and Cancel,
    // which act once per press.
    if (key && !(event.repeat && (key == Key::Submit || key == Key::Cancel)))
        Input::Instance().ReportKey(*key, event.state == SDL_PRESSED);
}

void ReportMouseButton(const SDL_MouseButtonEvent& event) {
    // In SDL's order, where left is 1, middle 2 and right 3, while MouseButton has Right before
    // Middle. Button 2 gives BUTTONS[1], Middle; higher numbers, the side buttons, are dropped.
    constexpr MouseButton BUTTONS[] = {MouseButton::Left, MouseButton::Middle, MouseButton::Right};
    if (event.button >= SDL_BUTTON_LEFT && event.button <= SDL_BUTTON_RIGHT)
        Input::Instance().ReportMouseButton(BUTTONS[event.button - SDL_BUTTON_LEFT],
                                            event.state == SDL_PRESSED);
}

} // namespace

Window::Video::Video() {
    const bool isHeadless = Application::Instance().isHeadless;
    // At normal priority an SDL_VIDEODRIVER in the environment would win over this hint.
    if (isHeadless)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // With these two off, SDL makes up no mouse events from fingers and no fingers from the mouse.
    // Input already lets the first finger stand in for the mouse, so a touch would otherwise count
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that gives the window focus is delivered as a click, too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        ThrowNoWindow(SDL_GetError());

    // Without a display SDL falls back on drivers that show nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // SDL_GetHint also reads the environment, and a headless run has set the hint above, so a
    // driver that was asked for by name passes.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // The destructor does not run when the constructor throws, so the subsystem is shut down
        // here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        ThrowNoWindow("there is no display");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window& Window::Instance() {
    return Service<Window>();
}

Window::Window() : _window(nullptr, SDL_DestroyWindow) {
    // SDL reads these attributes while it creates the window and the context, so they are set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const Application& application = Application::Instance();
    const Screen size = application.isHeadless ? Screen{1, 1} : Screen::Instance();
    _window.reset(SDL_CreateWindow(application.identifier.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    void* context = _window ? SDL_GL_CreateContext(_window.get()) : nullptr;
    if (!context)
        ThrowNoWindow(SDL_GetError());
    _context.reset(context, SDL_GL_DeleteContext);
    if (!application.isHeadless) {
        PlaceOnDisplay();
        // A frame that is known already needs no second placing; otherwise PumpEvents looks for it
        // for up to 60 pumps.
        _pumpsToAwaitFrame = HasFrame() ? 0 : PUMPS_TO_AWAIT_FRAME;
    }
    // An input method would take the keys for itself.
    SDL_StopTextInput();
    MeasureScreen();
}

glm::ivec2 Window::FitWithin(glm::ivec2 wanted, glm::ivec2 room) {
    // Shrinks but never enlarges, and keeps the proportions. For 1600x1200 in a room of 1000x900
    // the ratios are 0.625 and 0.75, and the smaller gives 1000x750. The lower limit of 1 holds
    // even when the frame leaves no room at all.
    const double scale =
        std::min({1.0, static_cast<double>(room.x) / wanted.x, static_cast<double>(room.y) / wanted.y});
    return glm::max(glm::ivec2(glm::floor(glm::dvec2(wanted) * scale)), 1);
}

/// Wholly within the usable area of its display, frame and all, and in the middle of it. A window manager
/// tells of the frame only after the window is shown, so this runs again when it has.
void Window::PlaceOnDisplay() {
    SDL_Window* window = _window.get();
    SDL_Rect usable{};
    // A failed display lookup is negative and becomes display 0. Without usable bounds the window
    // stays as it is.
    if (SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &usable) != 0)
        return;
    int top = 0, left = 0, bottom = 0, right = 0;
    SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right);
    const glm::ivec2 frame(left + right, top + bottom), room(usable.w, usable.h);
    glm::ivec2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    size = FitWithin(size, room - frame);
    SDL_SetWindowSize(window, size.x, size.y);
    // SDL positions the window's content and not its frame, so left and top are added. With
    // 1920x1040 usable at (0, 0), borders of 1 left and right, 29 above and 1 below, and a size of
    // 800x600, x is 1 + (1918 - 800) / 2 = 560 and y is 29 + (1010 - 600) / 2 = 234.
    const glm::ivec2 corner = glm::ivec2(usable.x + left, usable.y + top) + (room - frame - size) / 2;
    SDL_SetWindowPosition(window, corner.x, corner.y);
}

void Window::PumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);)
        Dispatch(event);
    if (_pumpsToAwaitFrame > 0) {
        --_pumpsToAwaitFrame;
        if (HasFrame()) {
            _pumpsToAwaitFrame = 0;
            PlaceOnDisplay();
        }
    }
}

bool Window::HasFrame() const {
    int top = 0;
    // The call can succeed with borders of zero, so only a top border counts as a frame.
    return SDL_GetWindowBordersSize(_window.get(), &top, nullptr, nullptr, nullptr) == 0 && top > 0;
}

void Window::Dispatch(const SDL_Event& event) {
    Input& input = Input::Instance();
    switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        return Application::Instance().Quit();
    case SDL_APP_LOWMEMORY:
        return Application::NotifyLowMemory();
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
        return SetPaused(event.type == SDL_APP_WILLENTERBACKGROUND);
    case SDL_WINDOWEVENT:
        return DispatchWindowEvent(event);
    case SDL_MOUSEMOTION:
        return input.ReportMouseMove(ToScreen(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return ReportMouseButton(event.button);
    case SDL_MOUSEWHEEL:
        return input.ReportWheel({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return DispatchFinger(event);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return ReportKey(event.key);
    }
}

void Window::DispatchWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        return MeasureScreen();
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return Application::NotifyFocus(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
        return SetPaused(event.window.event == SDL_WINDOWEVENT_MINIMIZED);
    case SDL_WINDOWEVENT_LEAVE:
        // With no button held, the pointer goes back to Mouse's initial position, off the screen.
        // A drag that leaves the window keeps its last position.
        if (SDL_GetMouseState(nullptr, nullptr) == 0)
            Input::Instance().ReportMouseMove(Mouse().position);
    }
}

void Window::DispatchFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // SDL's finger ids are wide and belong to a touch device, so the pair identifies a finger. Its
    // index in _fingers is the small id from 0 that Input sees.
    const std::optional identity = std::pair<int64_t, int64_t>(finger.touchId, finger.fingerId);
    auto slot = std::ranges::find(_fingers, identity);
    TouchPhase phase = event.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved;
    if (slot == _fingers.end()) {
        // A move or lift of a finger that has no slot is dropped.
        if (event.type != SDL_FINGERDOWN)
            return;
        // The lowest free slot is used again: when finger 0 lifts while 1 stays, the next to land
        // is 0. If that happens within one frame, Input::Apply holds the new finger back until the
        // ended one has gone.
        slot = std::find(_fingers.begin(), _fingers.end(), std::nullopt);
        if (slot == _fingers.end())
            slot = _fingers.emplace(slot);
        phase = TouchPhase::Began;
    }
    *slot = phase == TouchPhase::Ended ? std::nullopt : identity;
    // SDL gives finger positions as fractions from the top left. On a screen of 800x600, (0.25,
    // 0.1) becomes (200, 540).
    const Vector2 position = Vector2(finger.x, 1 - finger.y) * Screen::Instance().Size();
    Input::Instance().ReportTouch({static_cast<int>(slot - _fingers.begin()), position, phase});
}

void Window::SetPaused(bool isPaused) {
    // Minimizing and going to the background both come here, and only a change of state is passed
    // on.
    if (std::exchange(_isPaused, isPaused) != isPaused)
        Application::NotifyPause(isPaused);
}

void Window::MeasureScreen() {
    // This size is in pixels, which on a dense display is more than the window size that mouse
    // events use; ToScreen converts between them.
    if (!Application::Instance().isHeadless)
        SDL_GL_GetDrawableSize(_window.get(), &Screen::Instance().width, &Screen::Instance().height);
}

Vector2 Window::ToScreen(int x, int y) const {
    glm::ivec2 size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    // Takes the middle of the unit and turns y upwards. In an 800x600 window with 1600x1200
    // pixels, (0, 0) becomes (0.5, 599.5) in window units and (1, 1199) on the screen.
    return (Vector2(x, size.y - 1 - y) + 0.5f) / Vector2(size) * Screen::Instance().Size();
}

void Window::Present(int verticalBlanks) {
    if (std::exchange(_verticalBlanks, verticalBlanks) != verticalBlanks)
        SDL_GL_SetSwapInterval(verticalBlanks);
    // A surface off screen swaps nothing, and its driver would leave the frame undrawn until something else
    // made it draw: the frame is handed over here, as a swap on a display does.
    glFlush();
    SDL_GL_SwapWindow(_window.get());

    // Not every driver waits, and none for a hidden window. This is a little short of the display's pace, so
    // that it costs no refresh where the driver does.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);
    // mode starts out zeroed, so a failed query and an unknown rate both end in the usual one.
    const int rate = mode.refresh_rate > 0 ? mode.refresh_rate : USUAL_REFRESH_RATE;
    // The division is in whole milliseconds: at 60 Hz one blank gives 950 / 60 = 15 against a
    // refresh of 16.7, and two give 31 against 33.3. A time that has already passed, or zero
    // blanks, means no wait.
    std::this_thread::sleep_until(_lastPresented + std::chrono::milliseconds(950) * verticalBlanks / rate);
    // Read after the sleep, so a late frame moves the schedule on and is not made up for by
    // shorter ones.
    _lastPresented = std::chrono::steady_clock::now();
}

} // namespace nox
