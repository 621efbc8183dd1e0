/*
 * Feeds made-up SDL events to the window and checks what reaches Input, Application and the
 * scripts. Send() queues its events, pumps them and runs one frame, so the events of one call fall
 * in the same frame; tests use several calls where something has to happen a frame later.
 * FitWithin() is tested apart, without a game.
 */
#include "engine/device/Window.h"

#include "engine/device/Input.h"
#include "engine/scene/Application.h"
#include "support/TestGame.h"

#include <SDL.h>

namespace nox::test {
namespace {

// x and y are fractions of the window, counted from its top left corner, as SDL gives them.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x = 0, float y = 0) {
    return {.tfinger = {.type = type, .fingerId = id, .x = x, .y = y}};
}

SDL_Event WindowEvent(Uint8 what) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = what}};
}

class WindowTest : public testing::Test {
protected:
    WindowTest() {
        // Takes in what SDL has queued so far, so that it does not mix with a test's own events.
        Window::Instance().PumpEvents();
        game.Step();
        // The global is there before GameScene is added and has its first frame. The trace is
        // emptied last, so a test sees only what it caused itself.
        game.Run("UiManager = {showScene = function() end}");
        game.Run("E.SceneObject('Controller'):AddComponent('GameScene')");
        game.Step();
        game.TakeTrace();
    }

    /// As the system would send them, followed by a frame.
    void Send(std::vector<SDL_Event> events) {
        // SDL copies each event into its queue, so the vector need not outlive this call.
        for (SDL_Event& event : events)
            SDL_PushEvent(&event);
        Window::Instance().PumpEvents();
        game.Step();
    }

    TestGame game;
    const Input& input = Input::Instance();
};

TEST_F(WindowTest, FingersTakeTheLowestFreeNumberAndCountFromTheBottom) {
    using testing::FieldsAre;
    // Finger 5 moves without having gone down, so it gets no number. On a screen of 540 by 960,
    // (0.5, 0.25) becomes 0.5 * 540 = 270 and (1 - 0.25) * 960 = 720.
    Send({Finger(SDL_FINGERMOTION, 5), Finger(SDL_FINGERDOWN, 70, 0.5f, 0.25f), Finger(SDL_FINGERDOWN, 71)});
    EXPECT_THAT(input.Touches(), ElementsAre(FieldsAre(0, Vector2(270, 720), TouchPhase::Began),
                                             FieldsAre(1, Vector2(0, 960), TouchPhase::Began)));
    Send({Finger(SDL_FINGERUP, 70)});
    // Number 0 is free again after finger 70 went up, so 72 takes it, though 71 with number 1
    // stays first in the list.
    Send({Finger(SDL_FINGERMOTION, 71, 1, 1), Finger(SDL_FINGERDOWN, 72)});
    EXPECT_THAT(input.Touches(), ElementsAre(FieldsAre(1, Vector2(540, 0), TouchPhase::Moved),
                                             FieldsAre(0, Vector2(0, 960), TouchPhase::Began)));
}

TEST_F(WindowTest, ButtonsAndKeysArriveAndOnlyArrowsRepeat) {
    const auto key = [](SDL_Keycode code, Uint8 repeat) {
        return SDL_Event{
            .key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .repeat = repeat, .keysym = {.sym = code}}};
    };
    Send({key(SDLK_AC_BACK, 0),
          {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .state = SDL_PRESSED}}});
    EXPECT_TRUE(input.GetKey(Key::Cancel).wentDown);
    EXPECT_TRUE(input.PointerButton(MouseButton::Right).wentDown);
    // Both keys come as repeats: that of the back key is dropped, that of the arrow counts as a
    // new press.
    Send({key(SDLK_AC_BACK, 1), key(SDLK_LEFT, 1)});
    EXPECT_FALSE(input.GetKey(Key::Cancel).wentDown);
    EXPECT_TRUE(input.GetKey(Key::Left).wentDown);
}

TEST_F(WindowTest, TheScriptsHearOfEachPauseOnce) {
    // Minimizing and going to the background both mean a pause, and foreground and restored both
    // mean its end, yet the scripts get one event for each pair.
    Send({WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
          WindowEvent(SDL_WINDOWEVENT_MINIMIZED),
          {.type = SDL_APP_WILLENTERBACKGROUND},
          {.type = SDL_APP_DIDENTERFOREGROUND},
          WindowEvent(SDL_WINDOWEVENT_RESTORED),
          {.type = SDL_QUIT}});
    EXPECT_THAT(game.TakeTrace(), ElementsAre("evt_onApplicationFocus false", "evt_onApplicationPause true",
                                              "evt_onApplicationPause false"));
    EXPECT_TRUE(Application::Instance().WantsToQuit());
}

TEST_F(WindowTest, TheScriptsHearOfLowMemory) {
    game.Run("E.SceneObject('Sdk'):AddComponent('SdkHelper')");
    Send({{.type = SDL_APP_LOWMEMORY}});
    EXPECT_THAT(game.TakeTrace(), ElementsAre("evt_onLowMemory"));
}

TEST(WindowFitTest, AWindowThatWouldNotFitShrinksToTheRoomAndKeepsItsShape) {
    using glm::ivec2;
    // The tighter side sets the scale: 540 * 770 / 960 = 433.1 gives 433, and in the next case 960
    // * 400 / 540 = 711.1 gives 711. A window that fits is not enlarged, and without any room each
    // side is still 1.
    EXPECT_EQ(Window::FitWithin({540, 960}, {1280, 770}), ivec2(433, 770));
    EXPECT_EQ(Window::FitWithin({540, 960}, {400, 2000}), ivec2(400, 711));
    EXPECT_EQ(Window::FitWithin({540, 960}, {1920, 1080}), ivec2(540, 960));
    EXPECT_EQ(Window::FitWithin({540, 960}, {0, -5}), ivec2(1, 1));
}

} // namespace
} // namespace nox::test
