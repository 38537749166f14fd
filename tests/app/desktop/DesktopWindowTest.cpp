// The desktop around the frame loop: the window's devices reach the game the right way up, F11 switches
// full screen, and scroll views cut off what lies outside them.
#include "WindowFixture.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/os/Application.h"
#include "engine/os/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/Widget.h"

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace rendertest {

using namespace engine;

// Drives the desktop application through SDL's own event queue and virtual devices, then checks
// what the game sees on the other side. A test pushes events, runs one or more frames so they are
// taken in, and only then reads Input, Screen, Application or the drawn image. Reading before the
// frames would show the old state. Key and Push build the events, while the window they are
// addressed to comes from the fixture.
class DesktopWindowTest : public WindowFixture {
protected:
    // The event is taken by value, so the time stamp goes on a copy. SDL_PushEvent returns 1 when
    // the event is queued, 0 when a filter drops it and a negative number on an error. A failed
    // ASSERT here leaves only this helper; the calling test runs on.
    void Push(SDL_Event e) {
        e.common.timestamp = SDL_GetTicks();
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    // Sets the key code but leaves the scancode and the repeat flag at zero, so the event reads as
    // a fresh press to code that goes by key code.
    void Key(SDL_Keycode k, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = k;
        e.key.windowID = SDL_GetWindowID(desktop->window().handle());
        Push(e);
    }
};

TEST_F(DesktopWindowTest, KeysAndTheMouseReachTheGameWithTheScreensOrigin) {
    // The display's real pointer goes where the pushed press is, so its own moves agree with it.
    SDL_WarpMouseInWindow(desktop->window().handle(), 100, 20);
    // Takes in the motion the warp itself causes before the press is pushed.
    Frames(1);
    Key(SDLK_w, true);
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.state = SDL_PRESSED;
    press.button.x = 100; // window coordinates: from the top-left corner
    press.button.y = 20;
    press.button.windowID = SDL_GetWindowID(desktop->window().handle());
    Push(press);
    Frames(1);
    EXPECT_TRUE(Input::GetKey(engine::Key::W));
    EXPECT_TRUE(Input::GetAction("gas"));
    ASSERT_TRUE(Input::GetMouseButtonDown(0));
    // Flips y and scales window units to pixels: at a pixel scale of 2 on a screen 1440 high,
    // (100, 20) becomes (200, 1440 - 40) = (200, 1400).
    vec2 expected{100 * desktop->window().pixelScale(), Screen::height - 20 * desktop->window().pixelScale()};
    EXPECT_EQ(Input::mousePosition(), expected); // the game's screen starts at the bottom-left corner
    ASSERT_EQ(Input::touchCount(), 1);           // the left button is touch 0
    EXPECT_EQ(Input::GetTouch(0).position, expected);
    Key(SDLK_w, false);
    Frames(1);
    EXPECT_FALSE(Input::GetKey(engine::Key::W));
}

TEST_F(DesktopWindowTest, F11SwitchesFullScreenAndBack) {
    ASSERT_FALSE(Screen::fullScreen);
    Key(SDLK_F11, true);
    Frames(3);
    EXPECT_TRUE(Screen::fullScreen);
    EXPECT_TRUE(desktop->window().fullscreen());
    EXPECT_EQ(Screen::width, 1920); // the display's size
    // The release comes first so that the second F11 is a new press and not a held key.
    Key(SDLK_F11, false);
    Key(SDLK_F11, true);
    // The window system may resize the window some time after the switch, so this polls until the
    // width is back. It gives up after 20 rounds of at least 10 ms, and the checks below then fail
    // instead of the test hanging.
    for (int i = 0; i < 20 && Screen::width != 1280; ++i) {
        Frames(1);
        SDL_Delay(10);
    }
    EXPECT_FALSE(Screen::fullScreen);
    EXPECT_EQ(Screen::width, 1280);
}

TEST_F(DesktopWindowTest, AMinimisedWindowDrawsNothingAndClosingItQuits) {
    // 100 frames a second is 10 ms a frame, so the five minimised frames below should take about
    // 50 ms; the 40 ms bound leaves one frame of slack.
    Application::targetFrameRate = 100;
    auto window = [&](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        e.window.windowID = SDL_GetWindowID(desktop->window().handle());
        Push(e);
    };
    Frames(1);
    uint64_t drawn = Graphics::backend().framesDrawn();
    window(SDL_WINDOWEVENT_MINIMIZED);
    auto start = std::chrono::steady_clock::now();
    Frames(5);
    EXPECT_EQ(Graphics::backend().framesDrawn(), drawn);
    // The game goes on, at the frame rate rather than as fast as it can spin.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(40));
    window(SDL_WINDOWEVENT_RESTORED);
    Frames(1);
    EXPECT_EQ(Graphics::backend().framesDrawn(), drawn + 1);
    // Shows that minimising and restoring did not ask to quit, so the request below comes from the
    // close event. No SDL_QUIT is pushed with it.
    EXPECT_FALSE(Application::quitRequested());
    window(SDL_WINDOWEVENT_CLOSE);
    Frames(1);
    EXPECT_TRUE(Application::quitRequested());
}

TEST_F(DesktopWindowTest, GameControllersComeAndGoAndTheirSticksPointTheGamesWay) {
    int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                          SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    Frames(2);
    ASSERT_EQ(Input::gamepadCount(), 1);
    // SDL finds a joystick by instance ID only once it is open. The test never opens it, so a
    // non-null result also shows that the application did. The device index is a different number
    // from the instance ID, hence the conversion.
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_TRUE(pad);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, -32768); // SDL's up
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    // Virtual buttons and axes take effect at SDL's next joystick update, so the values set above
    // need a frame to arrive.
    Frames(2);
    EXPECT_TRUE(Input::GetGamepadButton(GamepadButton::A));
    // The sign is turned round: SDL's -32768 must read as +1. The tolerance allows for dividing by
    // 32767 or 32768, which differ by about 0.00003.
    EXPECT_NEAR(Input::GetGamepadAxis(GamepadAxis::LeftY), 1, 1e-3); // pushed away from the player
    EXPECT_NEAR(Input::GetGamepadAxis(GamepadAxis::RightTrigger), 1, 1e-3);
    ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0);
    Frames(2);
    EXPECT_EQ(Input::gamepadCount(), 0);
}

TEST_F(DesktopWindowTest, F9SavesTheNextNumberedScreenshotInTheWorkingFolder) {
    namespace fs = std::filesystem;
    // The process ID keeps test runs going on at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("moto-f9-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::path previous = fs::current_path();
    fs::current_path(dir);
    // The temporary stream closes at the end of the statement, so the 12 bytes are on disk before
    // F9 looks for a free number. With 1 taken, the next is 2.
    std::ofstream(dir / "screenshot1.png") << "taken before";
    Key(SDLK_F9, true);
    Frames(1);
    Key(SDLK_F9, false);
    Frames(1);
    EXPECT_TRUE(fs::exists(dir / "screenshot2.png"));
    EXPECT_GT(fs::file_size(dir / "screenshot2.png"), 1000u);
    EXPECT_EQ(fs::file_size(dir / "screenshot1.png"), 12u); // never overwritten
    // The working folder belongs to the whole process, so it is put back before the temporary one
    // is deleted.
    fs::current_path(previous);
    fs::remove_all(dir);
}

TEST_F(DesktopWindowTest, AScrollViewCutsOffTheCardsOutsideIt) {
    LoadScene("UiSandbox");
    Frames(2);
    Image image = Capture();
    Keep(image, "ui-sandbox.png");
    const Color card{0.25f, 0.25f, 0.35f, 1};
    auto cardPixels = [&](const char* path) {
        Widget* w = Find(path)->GetComponent<Widget>();
        // The bounds start inside out, so the first corner replaces both.
        vec2 lo(1e9f), hi(-1e9f);
        for (vec3 c : w->worldCorners()) {
            vec2 p = w->root()->WorldToScreen(c);
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        int n = 0;
        // Stays 2 pixels inside the card to miss blended edges: a card from x 100 to 200 is
        // counted from 102 to 197. The x range is also held to the image, as a card may lie past
        // its side.
        for (int y = int(lo.y) + 2; y < int(hi.y) - 2; ++y)
            for (int x = std::max(0, int(lo.x) + 2); x < std::min(image.width, int(hi.x) - 2); ++x)
                n += Distance(image.At(x, y), card) < 0.05f;
        return n;
    };
    // Proves that the colour and the projection are right; without it, the zero for Card3 would
    // also pass if no card were drawn at all.
    EXPECT_GT(cardPixels("/UI Root/Menu/Cards/Grid/Card2"), 1000); // inside the view
    EXPECT_EQ(cardPixels("/UI Root/Menu/Cards/Grid/Card3"), 0);    // beyond its right edge
}

} // namespace rendertest
