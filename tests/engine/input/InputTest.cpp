// The frame's input state from queued device events: keys, touches, mouse as touch, gamepads,
// acceleration, named controls, and the poll at the start of each frame.
#include "engine/input/Input.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "tests/engine/input/TestControls.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;
using Type = InputEvent::Type;

namespace {

// Queues device events and checks the state that Input shows after each Update. Push changes
// nothing by itself; Frame applies what is queued and moves the one-frame states on, so each test
// alternates the two. Input is static and shared by the whole process, so the fixture resets it
// before and after each test and installs the test controls in between. One test leaves out Frame
// and lets the frame loop do the polling.
class InputTest : public testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        Input::SetMap(inputtest::TestControls());
    }
    void TearDown() override { Input::Reset(); }
    static void Push(InputEvent e) { Input::queue().Push(std::move(e)); }
    static void Frame() { Input::Update(); }
    // Records a failure unless there is exactly one touch, so each check of a phase also catches a
    // lost or doubled touch.
    static const Touch& Only() {
        EXPECT_EQ(Input::touchCount(), 1);
        return Input::GetTouch(0);
    }
};

// A source that delivers no events and only reports a touch screen. That alone is enough to stop
// the mouse from acting as a touch.
class TouchScreen final : public InputSource {
public:
    void Poll(std::vector<InputEvent>&) override {}
    bool HasTouchScreen() const override { return true; }
};

} // namespace

TEST_F(InputTest, KeysAreDownForOneFrameHeldUntilReleasedThenUpForOneFrame) {
    Input::queue().KeyDown(Key::W);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(Key::W));
    EXPECT_TRUE(Input::GetKey(Key::W));
    EXPECT_TRUE(Input::anyKeyDown());
    Input::queue().KeyDown(Key::W); // a repeat from the keyboard is no new press
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(Key::W));
    EXPECT_TRUE(Input::GetKey(Key::W));
    Input::queue().KeyUp(Key::W);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(Key::W));
    EXPECT_FALSE(Input::GetKey(Key::W));
    Frame();
    EXPECT_FALSE(Input::GetKeyUp(Key::W));
    EXPECT_FALSE(Input::anyKey());
    // A tap inside one frame is seen as both.
    Input::queue().KeyDown(Key::Space);
    Input::queue().KeyUp(Key::Space);
    Frame();
    // Both edges are kept although the key ends the frame released. Comparing only its state at
    // the end of two frames would miss the tap.
    EXPECT_TRUE(Input::GetKeyDown(Key::Space));
    EXPECT_TRUE(Input::GetKeyUp(Key::Space));
    EXPECT_FALSE(Input::GetKey(Key::Space));
}

TEST_F(InputTest, ATouchGoesThroughItsPhasesWithMovementSinceTheLastFrame) {
    Push(InputEvent::TouchEvent(Type::TouchDown, 7, {100, 200}));
    Frame();
    EXPECT_EQ(Only().phase, TouchPhase::Began);
    EXPECT_EQ(Only().fingerId, 7);
    Push(InputEvent::TouchEvent(Type::TouchMove, 7, {110, 195}));
    Push(InputEvent::TouchEvent(Type::TouchMove, 7, {130, 190})); // two moves in one frame add up
    Frame();
    EXPECT_EQ(Only().phase, TouchPhase::Moved);
    // Measured from the position shown in the last frame: (130, 190) - (100, 200) = (30, -10).
    EXPECT_EQ(Only().deltaPosition, vec2(30, -10));
    // With no event for the finger the touch stays, but its movement goes back to zero instead of
    // repeating the last one.
    Frame();
    EXPECT_EQ(Only().phase, TouchPhase::Stationary);
    EXPECT_EQ(Only().deltaPosition, vec2(0, 0));
    Push(InputEvent::TouchEvent(Type::TouchUp, 7, {135, 190}));
    Frame();
    EXPECT_EQ(Only().phase, TouchPhase::Ended);
    // The release carries a position of its own, which replaces the last move's. The ended touch
    // is shown for this one frame and is gone in the next.
    EXPECT_EQ(Only().position, vec2(135, 190));
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, ATouchThatBeginsAndEndsInOneFrameShowsBothPhases) {
    struct Case {
        Type end;
        TouchPhase phase;
    };
    // A touch has one phase per frame, so its end is held back: the first frame shows Began, the
    // second shows the end without any new event, and the third has no touch. Showing only the end
    // would hide the start from code that waits for Began.
    for (Case c : {Case{Type::TouchUp, TouchPhase::Ended}, Case{Type::TouchCancel, TouchPhase::Canceled}}) {
        Push(InputEvent::TouchEvent(Type::TouchDown, 1, {5, 5}));
        Push(InputEvent::TouchEvent(c.end, 1, {5, 5}));
        Frame();
        EXPECT_EQ(Only().phase, TouchPhase::Began);
        Frame();
        EXPECT_EQ(Only().phase, c.phase);
        Frame();
        EXPECT_EQ(Input::touchCount(), 0);
    }
}

TEST_F(InputTest, TheLeftMouseButtonIsTouchZeroUnlessATouchScreenIsUsed) {
    Push(InputEvent::Mouse(Type::MouseDown, {40, 50}, 0));
    Push(InputEvent::Mouse(Type::MouseDown, {40, 50}, 1)); // other buttons are no touch
    Frame();
    EXPECT_EQ(Only().fingerId, 0);
    EXPECT_EQ(Only().phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(1));
    Push(InputEvent::Mouse(Type::MouseMove, {45, 60}));
    Frame();
    // (45, 60) - (40, 50): the mouse touch measures its movement as a finger does.
    EXPECT_EQ(Only().deltaPosition, vec2(5, 10));
    EXPECT_EQ(Input::mousePosition(), vec2(45, 60));
    Push(InputEvent::Mouse(Type::MouseUp, {45, 60}, 0));
    Frame();
    EXPECT_EQ(Only().phase, TouchPhase::Ended);
    // Clears the ended touch, so the count of 0 below speaks only for the press made after the
    // touch screen was added.
    Frame();

    Input::AddSource(std::make_shared<TouchScreen>());
    Push(InputEvent::Mouse(Type::MouseDown, {40, 50}, 0));
    Frame();
    // The button itself still reads as held; only the touch made from it is left out.
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, GamepadsKeepTheirOwnButtonsAndAxes) {
    // 3 and 8 are the devices' own ids. The getters take a position in order of arrival instead,
    // so pad 3 is 0 and pad 8 is 1.
    Push(InputEvent::PadAdded(3, "first"));
    Push(InputEvent::PadAdded(8, "second"));
    Push(InputEvent::PadButton(8, GamepadButton::A, true));
    Push(InputEvent::PadAxis(3, GamepadAxis::LeftX, -0.6f));
    Push(InputEvent::PadAxis(8, GamepadAxis::LeftX, 0.4f));
    Push(InputEvent::PadAxis(8, GamepadAxis::RightTrigger, -0.5f)); // triggers do not go below rest
    Frame();
    ASSERT_EQ(Input::gamepadCount(), 2);
    EXPECT_EQ(Input::GetGamepad(1)->name, "second");
    // Without a position the getters look at all pads, so a press on the second one is found.
    EXPECT_TRUE(Input::GetGamepadButtonDown(GamepadButton::A));
    EXPECT_FALSE(Input::GetGamepadButton(GamepadButton::A, 0));
    EXPECT_TRUE(Input::GetGamepadButton(GamepadButton::A, 1));
    EXPECT_FLOAT_EQ(Input::GetGamepadAxis(GamepadAxis::LeftX), -0.6f); // the one farthest from rest
    EXPECT_FLOAT_EQ(Input::GetGamepadAxis(GamepadAxis::LeftX, 1), 0.4f);
    EXPECT_EQ(Input::GetGamepadAxis(GamepadAxis::RightTrigger), 0);
    Push(InputEvent::PadButton(8, GamepadButton::A, false));
    Frame();
    EXPECT_TRUE(Input::GetGamepadButtonUp(GamepadButton::A, 1));
    Push(InputEvent::PadRemoved(3));
    Frame();
    ASSERT_EQ(Input::gamepadCount(), 1);
    // Pad 3 took its -0.6 with it, which leaves 0.4 from pad 8 as the value farthest from rest.
    EXPECT_FLOAT_EQ(Input::GetGamepadAxis(GamepadAxis::LeftX), 0.4f);
}

TEST_F(InputTest, AccelerationIsEmulatedFromKeysAndRightStickUntilASensorReports) {
    InputMap map = inputtest::TestControls();
    // Three different factors, so each result below shows which device it came from.
    map.steeringSensitivity.keyboard = 0.5f;
    map.steeringSensitivity.gamepad = 2;
    map.steeringSensitivity.accelerometer = 3;
    Input::SetMap(map);
    Frame();
    // The value at rest, with no sensor and nothing pressed: one unit along negative z.
    EXPECT_EQ(Input::acceleration(), vec3(0, 0, -1));
    EXPECT_FALSE(Input::accelerometerPresent());
    Input::queue().KeyDown(Key::Left);
    Frame();
    // A full push to the left is -1, times the keyboard's 0.5.
    EXPECT_FLOAT_EQ(Input::acceleration().x, -0.5f);
    Input::queue().KeyDown(Key::D); // left and right together cancel out
    Frame();
    EXPECT_FLOAT_EQ(Input::acceleration().x, 0);
    // Both keys go up so that the stick alone decides the next reading.
    Input::queue().KeyUp(Key::Left);
    Input::queue().KeyUp(Key::D);
    // The stick past the dead zone (0.25), rescaled: 0.625 of the way is 0.5, times 2.
    Push(InputEvent::PadAxis(1, GamepadAxis::RightX, 0.625f));
    Frame();
    EXPECT_FLOAT_EQ(Input::acceleration().x, 1.0f);
    // The last argument is the pad the sensor belongs to, by which its removal further down also
    // ends the sensor's readings.
    Push(InputEvent::AccelerationEvent({0.1f, -0.7f, -0.7f}, 1));
    Frame();
    EXPECT_TRUE(Input::accelerometerPresent());
    // 0.1 times the accelerometer's 3. The stick is still at 0.625 but no longer counts once a
    // sensor reports, and y passes through without a factor.
    EXPECT_FLOAT_EQ(Input::acceleration().x, 0.3f);
    EXPECT_FLOAT_EQ(Input::acceleration().y, -0.7f);
    Push(InputEvent::PadRemoved(1)); // the sensor went with its pad
    Frame();
    EXPECT_FALSE(Input::accelerometerPresent());
    EXPECT_EQ(Input::acceleration(), vec3(0, 0, -1));
}

TEST_F(InputTest, AControlIsPressedOnceWhileAnyOfItsKeysOrButtonsHoldIt) {
    Input::queue().KeyDown(Key::W);
    Frame();
    EXPECT_TRUE(Input::GetActionDown("gas"));
    Input::queue().KeyDown(Key::Up);
    Push(InputEvent::PadAxis(0, GamepadAxis::RightTrigger, 0.5f));
    Frame();
    // W was already holding the control, so a second key and the trigger are no new press. Down
    // and up follow the control as a whole, not its single bindings.
    EXPECT_FALSE(Input::GetActionDown("gas"));
    Input::queue().KeyUp(Key::W);
    Frame();
    EXPECT_TRUE(Input::GetAction("gas"));
    EXPECT_FALSE(Input::GetActionUp("gas"));
    Input::queue().KeyUp(Key::Up);
    Frame();
    EXPECT_TRUE(Input::GetAction("gas")); // the trigger still holds it
    // The trigger's 0.5 rescaled past the dead zone: (0.5 - 0.25) / (1 - 0.25) = 1/3.
    EXPECT_NEAR(Input::GetActionValue("gas"), 1.0f / 3.0f, 1e-6);
    Push(InputEvent::PadAxis(0, GamepadAxis::RightTrigger, 0.2f)); // inside the dead zone
    Frame();
    EXPECT_TRUE(Input::GetActionUp("gas"));
    // Exactly zero: without a floor the same formula would give (0.2 - 0.25) / 0.75, a negative
    // value.
    EXPECT_EQ(Input::GetActionValue("gas"), 0);
    // A tap inside one frame presses and releases the control.
    Push(InputEvent::PadButton(0, GamepadButton::Y, true));
    Push(InputEvent::PadButton(0, GamepadButton::Y, false));
    Frame();
    EXPECT_TRUE(Input::GetActionDown("camera"));
    EXPECT_TRUE(Input::GetActionUp("camera"));
    EXPECT_FALSE(Input::GetAction("camera"));
    // Capturing starts here, so the single line expected below belongs to the unknown name, though
    // two different getters ask for it.
    LogCapture log;
    EXPECT_FALSE(Input::GetAction("warp drive")); // unknown: released, and logged once
    EXPECT_FALSE(Input::GetActionDown("warp drive"));
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(InputTest, LosingFocusReleasesKeysButtonsAndTouches) {
    Input::queue().KeyDown(Key::Shift);
    Push(InputEvent::PadButton(0, GamepadButton::B, true));
    Push(InputEvent::TouchEvent(Type::TouchDown, 2, {1, 1}));
    Frame();
    InputEvent release;
    release.type = Type::ReleaseAll;
    Push(release);
    Frame();
    // Keys and buttons get an ordinary release edge, so code that waits for the up state is not
    // left hanging.
    EXPECT_TRUE(Input::GetKeyUp(Key::Shift));
    EXPECT_TRUE(Input::GetGamepadButtonUp(GamepadButton::B));
    EXPECT_TRUE(Input::GetActionUp("nitrous"));
    // Canceled and not Ended, so a touch cut off this way can be told from one the player lifted.
    EXPECT_EQ(Only().phase, TouchPhase::Canceled);
}

namespace {
// Notes the frame number at each press it sees in Update, so one list shows both when the press
// was seen and how often.
struct KeyWatcher : Behaviour {
    std::vector<int> downFrames;
    void Update() override {
        if (Input::GetKeyDown(Key::C)) downFrames.push_back(Time::frameCount);
    }
};
} // namespace

TEST_F(InputTest, TheFrameLoopPollsBeforeUpdateSoTheWholeFrameSeesTheKey) {
    // Scene and hooks are cleared before Install, because clearing the hooks afterwards would take
    // the poll out of the loop again.
    Scene::ResetAll();
    FrameLoop::ClearHooks();
    Input::Install();
    auto* w = GameObject::Create("Watcher")->AddComponent<KeyWatcher>();
    FrameLoop::RunFrame();
    Input::queue().KeyDown(Key::C);
    FrameLoop::RunFrames(3);
    // Frame 1 runs without the key. The press queued after it is seen in frame 2, and in frames 3
    // and 4 the key is merely held, so there is one entry.
    EXPECT_EQ(w->downFrames, std::vector<int>{2});
    // Cleared again so that later tests run their frames without this object and this poll.
    Scene::ResetAll();
    FrameLoop::ClearHooks();
}

TEST(KeyNames, ParseCanonicalNamesAndAliases) {
    struct Case {
        const char* text;
        Key key;
    };
    // Only the first entry has to name Case, since the list's type is deduced from it. Case is
    // ignored in names, and "RightShift" gives the plain Shift key.
    for (Case c : {Case{"W", Key::W},
                   {"w", Key::W},
                   {"Backquote", Key::Backquote},
                   {"`", Key::Backquote},
                   {"Esc", Key::Escape},
                   {"escape", Key::Escape},
                   {"F9", Key::F9},
                   {"1", Key::Alpha1},
                   {"Return", Key::Enter},
                   {"RightShift", Key::Shift},
                   {"PageDown", Key::PageDown}}) {
        auto k = ParseKey(c.text);
        // Stops the test here, because the next line dereferences the result.
        ASSERT_TRUE(k) << c.text;
        EXPECT_EQ(*k, c.key) << c.text;
    }
    // The whole text has to match: a trailing blank is not trimmed, and "WW" does not pass for its
    // first letter.
    for (const char* bad : {"", "F13", "Shift ", "WW"})
        EXPECT_FALSE(ParseKey(bad)) << bad;
    // Covers every value below kKeyCount, so a key without a name of its own, or two keys sharing
    // one, fails here.
    for (int i = 0; i < kKeyCount; ++i)
        EXPECT_EQ(ParseKey(KeyName(static_cast<Key>(i))), static_cast<Key>(i));
}
