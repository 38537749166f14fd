// The collector's bookkeeping: which state each setting's time is booked to, the per-vehicle sums and
// bests, speed samples, and the batch close with its order, resets, carried bests and 2-second guard.
#include "engine/prefs/Prefs.h"
#include "tests/game/stats/StatsTest.h"

#include <functional>
#include <string>
#include <vector>

namespace game::test {
namespace {

using engine::Prefs;

// Drives a GeneralStatsHolder through set clock times, speed samples and button calls, then reads
// its open batch, its counters and the last closed batch. Measurements collect in statHolderDict;
// SendGeneralStatsToAnalytics adds the remaining times, averages, counters and settings, keeps the
// result as lastBatch and starts an empty one. A close needs a speed sample in the open batch and
// enough time since the previous attempt, so tests that expect one take a sample and move the
// clock first.
class GeneralStatsHolderTest : public StatsTest {};

// Keeps the order of the entries and drops their values, so a batch's sequence can be compared on
// its own.
std::vector<std::string> Keys(const StatBatch& b) {
    std::vector<std::string> keys;
    for (auto& [key, value] : b.entries())
        keys.push_back(key);
    return keys;
}

// Three measurements at 5, 8 and 12 s: the first books 5 s to the first state, the second 3 s to the
// second state, and the third (the same state again) adds 4 s to it.
TEST_F(GeneralStatsHolderTest, EachSettingsTimeIsBookedToTheRightStateAndAddsUp) {
    using H = GeneralStatsHolder;
    // One row per setting: measure performs the call for a step, and first and second are the keys
    // that should end up with 5 s and 7 s.
    struct Case {
        const char* name;
        std::function<void(H&, int step)> measure; // step 0, 1, 2
        std::string first, second;
    };
    const std::vector<Case> cases = {
        // Booked to the state before the call; the argument is then in force.
        {"camera", [](H& h, int) { h.CameraLookTimeSpend(CameraLookModeEnum::InsideCamera); },
         "CameraModeTime_010_TPSCamera", "CameraModeTime_010_InsideCamera"},
        {"headlights", [](H& h, int) { h.LightOnOffTimeSpend(true); }, "HeadLightsTime_Off",
         "HeadLightsTime_On"},
        {"cruise", [](H& h, int) { h.CruseControlOnOffTimeSpend(true); }, "CuriuseControlTimeOff",
         "CuriuseControlTimeOn"},
        {"ABS", [](H& h, int) { h.ABSTimeSpend(false); }, "AbsModeTimeOn", "AbsModeTimeOff"},
        {"ESP", [](H& h, int) { h.ESPTimeSpend(false); }, "EspModeTimeOn", "EspModeTimeOff"},
        // Booked to the state in force when measuring.
        {"control type",
         [](H& h, int s) {
             // The preference is changed just before measuring, so the whole span since the last
             // measurement goes to the new value: 5 s to type 1 at step 0, then 3 s and 4 s to
             // type 2.
             Prefs::SetInt("CurrentControllerType", s == 0 ? 1 : 2);
             h.ControlSettingsTimeSpend();
         },
         "ControlSettingsTime_1", "ControlSettingsTime_2"},
        {"radio",
         [](H& h, int s) {
             // The preference is inverted against the key: MusicOff 0 books to "On" and 1 to
             // "Off".
             Prefs::SetInt("MusicOff", s == 0 ? 0 : 1);
             h.MusicOnOffTimeSpend();
         },
         "RadioAudioTime_On", "RadioAudioTime_Off"},
        {"drift mode",
         [](H& h, int s) {
             TheManager::driftMode = s != 0;
             h.DriftGripTimeSpend();
         },
         "DriftModeTime_Off", "DriftModeTime_On"},
        {"distance unit",
         [](H& h, int s) {
             Prefs::SetString("DistanceUnit", s == 0 ? "KM" : "Mile");
             h.DistanceUnitSettingsTimeSpend();
         },
         "DistanceUnitSettingTime_KM", "DistanceUnitSettingTime_Mile"},
        {"gear shifting",
         [](H& h, int s) {
             Prefs::SetInt("CurrentGearShiftingType", s == 0 ? 0 : 1);
             h.GearShiftingTimeSpend();
         },
         "GearShiftingSettingTime_0", "GearShiftingSettingTime_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The test framework has already run SetUp once before the body and runs TearDown once
        // more after it. Calling both here gives each row a fresh holder and an empty batch, and
        // requires that the fixture's SetUp and TearDown can be repeated.
        SetUp();
        const float times[] = {5, 8, 12};
        for (int step = 0; step < 3; ++step) {
            At(times[step]);
            c.measure(*holder, step);
        }
        const StatBatch& b = holder->statHolderDict;
        // Exactly two keys: a measurement must not create entries for other settings or for states
        // that were not in force.
        EXPECT_EQ(b.size(), 2u);
        EXPECT_FLOAT_EQ(b.Get(c.first), 5);
        // The second and third measurements share a state, so 8 - 5 = 3 and 12 - 8 = 4 add up to
        // 7.
        EXPECT_FLOAT_EQ(b.Get(c.second), 7);
        TearDown();
    }
}

// The limit is inclusive: 69.9 creates no entry, 70 does. After 120 a slower 90 leaves the value
// alone. The vehicle id is taken from currentCarID at the time of the call, so changing it starts
// a separate record.
TEST_F(GeneralStatsHolderTest, TopSpeedCountsOnlySpeedsOfSeventyAndAbove) {
    holder->SaveTopSpeed(69.9f);
    EXPECT_FALSE(holder->statHolderDict.Has("topSpeed_010"));
    for (float speed : {70.0f, 120.0f, 90.0f})
        holder->SaveTopSpeed(speed);
    EXPECT_FLOAT_EQ(holder->statHolderDict.Get("topSpeed_010"), 120);
    TheManager::currentCarID = "020";
    holder->SaveTopSpeed(75);
    EXPECT_FLOAT_EQ(holder->statHolderDict.Get("topSpeed_020"), 75) << "each vehicle has its own";
}

// Sums are kept in the batch under a key with the vehicle id, while the bests are plain fields of
// the holder. Adding distances of 10, 25 and 5 gives a sum of 40 and, without a separate call, a
// best of 25.
TEST_F(GeneralStatsHolderTest, JumpAndDriftDistancesAddUpAndRaiseTheBests) {
    using H = GeneralStatsHolder;
    struct Case {
        const char* key;
        std::function<void(H&, float)> add, saveBest;
        std::function<float(H&)> best;
    };
    const std::vector<Case> cases = {
        {"jumpDistance_010", [](H& h, float d) { h.AddJumpDistance(d); },
         [](H& h, float d) { h.SaveBestJump(d); }, [](H& h) { return h.bestJump; }},
        {"driftDistance_010", [](H& h, float d) { h.AddDriftDistance(d); },
         [](H& h, float d) { h.SaveBestDrift(d); }, [](H& h) { return h.bestDrift; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        for (float d : {10.0f, 25.0f, 5.0f})
            c.add(*holder, d);
        EXPECT_FLOAT_EQ(holder->statHolderDict.Get(c.key), 40);
        EXPECT_FLOAT_EQ(c.best(*holder), 25);
        // SaveBest only raises the value: 20 is below 25 and is ignored, 31 replaces it.
        c.saveBest(*holder, 20);
        EXPECT_FLOAT_EQ(c.best(*holder), 25) << "a shorter one leaves the best";
        c.saveBest(*holder, 31);
        EXPECT_FLOAT_EQ(c.best(*holder), 31);
    }
}

// The sample of 0.5 changes neither counter nor mean. The mean then runs over the accepted ones:
// (40 + 60) / 2 = 50, and with 80 from the controller (40 + 60 + 80) / 3 = 60.
TEST_F(GeneralStatsHolderTest, SpeedSamplesBelowOneAreSkippedAndTheMeanRuns) {
    Sample(0.5f);
    EXPECT_EQ(holder->avarageSpeedCounter, 0);
    Sample(40);
    Sample(60);
    EXPECT_FLOAT_EQ(holder->avarageSpeed, 50);
    controller->speed = 80;
    holder->AddDriveDistance(0.25f); // a ridden distance also takes a sample
    EXPECT_FLOAT_EQ(holder->avarageSpeed, 60);
    EXPECT_EQ(holder->avarageSpeedCounter, 3);
    EXPECT_FLOAT_EQ(holder->statHolderDict.Get("driveDistance_010"), 0.25f);

    // Without a vehicle there is no speed to read, so the counter stays at 3 while the distance
    // still grows from 0.25 to 0.75.
    TheManager::carObject.reset();
    holder->AddDriveDistance(0.5f); // no vehicle: the distance counts, no sample, no crash
    EXPECT_EQ(holder->avarageSpeedCounter, 3);
    EXPECT_FLOAT_EQ(holder->statHolderDict.Get("driveDistance_010"), 0.75f);
}

// Follows two batches in a row, so that what is reset at a close can be told from what is kept.
TEST_F(GeneralStatsHolderTest, ABatchClosesInOrderResetsItsCountersAndCarriesTheBests) {
    Prefs::SetFloat("GuiSizeMultiplier", 1.25f);
    Prefs::SetFloat("ArrowSensitivity", 0.5f);
    // A close does nothing without a speed sample, so this line is what lets the batch close at
    // all.
    Sample(50);
    holder->AddJumpDistance(12);
    holder->HornButtonPressed();
    holder->HornButtonPressed();
    holder->RepairCarButtonPressed();
    holder->CarRestarted();
    // 600 frames over 10 s give the 60 expected as average frame rate below.
    holder->_frameCountAvg = 600;
    holder->_fpsTimer = 10;
    At(10);
    holder->SendGeneralStatsToAnalytics();

    const StatBatch& b = holder->lastBatch();
    // The jump distance comes first because it was booked before the close; the close then appends
    // its own entries in a fixed order. The times for distance unit and gear shifting are not
    // among them, so those are booked only by their own calls.
    const std::vector<std::string> expected = {
        "jumpDistance_010",
        "ControlSettingsTime_0",
        "CameraModeTime_010_TPSCamera",
        "HeadLightsTime_Off",
        "RadioAudioTime_On",
        "CuriuseControlTimeOff",
        "AbsModeTimeOn",
        "EspModeTimeOn",
        "DriftModeTime_Off",
        "avarageFPS",
        "avarageSpeed",
        "hornButtonPressed",
        "carRepaired",
        "carRestarted",
        "playTime",
        "bestJump",
        "bestDrift",
        "careerProgress",
        "careerLevel",
        "GuiSize",
        "CarViewDistance",
        "AudioVolume",
        "TiltSensitivity",
        "SteeringWheelSensitivity",
        "ArrowSensitivity",
    };
    EXPECT_EQ(Keys(b), expected) << "no challenge status in this scene: no challenge figures";
    EXPECT_FLOAT_EQ(b.Get("avarageFPS"), 60);
    EXPECT_FLOAT_EQ(b.Get("avarageSpeed"), 50);
    EXPECT_FLOAT_EQ(b.Get("hornButtonPressed"), 2);
    EXPECT_FLOAT_EQ(b.Get("playTime"), 10);
    EXPECT_FLOAT_EQ(b.Get("CameraModeTime_010_TPSCamera"), 10);
    EXPECT_FLOAT_EQ(b.Get("bestJump"), 12);
    EXPECT_FLOAT_EQ(b.Get("GuiSize"), 1.25f);
    EXPECT_FLOAT_EQ(b.Get("ArrowSensitivity"), 0.5f);

    // Everything that belongs to one batch is back to zero or empty. A counter left standing would
    // be reported a second time with the next batch.
    EXPECT_TRUE(holder->statHolderDict.empty());
    EXPECT_EQ(holder->avarageSpeed, 0);
    EXPECT_EQ(holder->avarageSpeedCounter, 0);
    EXPECT_EQ(holder->hornButtonPressed + holder->carRepaired + holder->carRestarted, 0);
    EXPECT_EQ(holder->_frameCountAvg, 0);
    EXPECT_FLOAT_EQ(holder->bestJump, 12) << "bests carry on over batches";

    // The next batch's mean starts from its first sample, and its times from the close.
    Sample(30);
    // 14 - 10 gives 4 s for both play time and camera time, so their starting points moved with
    // the close. The mean is 30 and not 40, which it would be if the old sample of 50 still
    // counted.
    At(14);
    holder->SendGeneralStatsToAnalytics();
    EXPECT_FLOAT_EQ(holder->lastBatch().Get("avarageSpeed"), 30);
    EXPECT_FLOAT_EQ(holder->lastBatch().Get("playTime"), 4);
    EXPECT_FLOAT_EQ(holder->lastBatch().Get("CameraModeTime_010_TPSCamera"), 4);
    EXPECT_FLOAT_EQ(holder->lastBatch().Get("bestJump"), 12);
}

// 120 frames in 2 s give 60. With no time measured the result is 0 and not a division by zero, and
// with checkFPS off the entry is still written, as -1.
TEST_F(GeneralStatsHolderTest, TheAverageFrameRateOfABatch) {
    struct Case {
        bool checkFPS;
        int frames;
        float seconds;
        float expected;
    };
    for (const Case& c : {Case{true, 120, 2, 60}, Case{true, 0, 0, 0}, Case{false, 120, 2, -1}}) {
        SCOPED_TRACE(c.frames);
        SetUp();
        holder->checkFPS = c.checkFPS;
        holder->_frameCountAvg = c.frames;
        holder->_fpsTimer = c.seconds;
        // A sample and a clock at 3 s are needed to get past the two conditions for closing;
        // neither affects the frame rate.
        Sample(20);
        At(3);
        holder->SendGeneralStatsToAnalytics();
        EXPECT_EQ(holder->lastBatch().Get("avarageFPS"), c.expected);
        TearDown();
    }
}

// The attempt at 11 s comes 1 s after the close at 10 s, so the batch stays open, but the
// reference time still moves to 11. The attempt at 14 s is then 3 s later and closes, with a play
// time of 3 s rather than the 4 s since the last real close.
TEST_F(GeneralStatsHolderTest, ACloseWithinTwoSecondsOnlyMovesTheCloseTime) {
    Sample(40);
    At(10);
    holder->SendGeneralStatsToAnalytics();
    ASSERT_EQ(holder->closedBatches(), 1);
    Sample(40);
    At(11);
    holder->SendGeneralStatsToAnalytics();
    EXPECT_EQ(holder->closedBatches(), 1);
    // A real close would have reset the mean to 0.
    EXPECT_FLOAT_EQ(holder->avarageSpeed, 40) << "the open batch stays";
    EXPECT_FLOAT_EQ(holder->lastTimePlayTimeChecked, 11);
    At(14);
    holder->SendGeneralStatsToAnalytics();
    EXPECT_EQ(holder->closedBatches(), 2);
    EXPECT_FLOAT_EQ(holder->lastBatch().Get("playTime"), 3) << "counted from the close that did nothing";
}

// The window losing focus or being minimised pauses the game, getting it back resumes it; both close
// the batch, as do the T key and quitting. With no speed sample none of them touches the batch.
TEST_F(GeneralStatsHolderTest, PauseResumeTheTKeyAndQuitCloseTheBatchOnceItHasASample) {
    using engine::Application;
    holder->AddJumpDistance(3);
    // Lets more than 2 s pass, so the closes that fail to happen below are due to the missing
    // sample and not to the time guard.
    engine::FrameLoop::RunFrames(150);
    Application::isFocused = false;
    // The flag alone does nothing; the change is noticed when a frame runs.
    engine::FrameLoop::RunFrame();
    Application::isFocused = true;
    engine::FrameLoop::RunFrame();
    holder->gameObject()->SendMessage("OnApplicationQuit");
    EXPECT_EQ(holder->closedBatches(), 0);
    EXPECT_FLOAT_EQ(holder->statHolderDict.Get("jumpDistance_010"), 3) << "untouched without a sample";

    int expected = 0;
    // Runs one trigger under closing conditions and expects exactly one more closed batch. The
    // running count also reveals a trigger that closes twice.
    auto closesAfter = [&](const char* what, const std::function<void()>& act) {
        SCOPED_TRACE(what);
        // The previous close reset the samples, so each trigger needs a new one.
        Sample(30);
        engine::FrameLoop::RunFrames(150); // more than the 2 s between closes
        act();
        EXPECT_EQ(holder->closedBatches(), ++expected);
    };
    closesAfter("focus lost", [] {
        Application::isFocused = false;
        engine::FrameLoop::RunFrame();
    });
    closesAfter("focus back", [] {
        Application::isFocused = true;
        engine::FrameLoop::RunFrame();
    });
    closesAfter("minimised", [] {
        Application::isMinimized = true;
        engine::FrameLoop::RunFrame();
    });
    closesAfter("restored", [] {
        Application::isMinimized = false;
        engine::FrameLoop::RunFrame();
    });
    closesAfter("T", [] {
        // The key press is queued and takes effect in the frame that follows.
        engine::Input::queue().Push(engine::InputEvent::KeyDownEvent(engine::Key::T));
        engine::FrameLoop::RunFrame();
    });
    closesAfter("quit", [&] { holder->gameObject()->SendMessage("OnApplicationQuit"); });
}

} // namespace
} // namespace game::test
