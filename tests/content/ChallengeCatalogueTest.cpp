// The challenge catalogue as the ride reads it: every challenge of every kind has a starter at each of
// its levels, shaped the way the session walks it, with a record that names its kind and number; the
// course kinds have courses whose checkpoints resolve; and what a level asks for grows with the level.
#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/session/ChallengeRecords.h"
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>

using namespace engine;
using game::ChallengeKind;
using game::EventProperties;
using game::GameEventType;

namespace {

// Walks the whole catalogue by kind, number and level, building each starter prefab and comparing
// its record with the one from the level below. `Build` turns a resource path into an object in
// the loaded scene, and `RecordOf` finds the record by position in the hierarchy. Levels must be
// visited in ascending order, because the comparison values are carried from one pass to the next.
// Kinds with a course path also get their course built and its checkpoints tested. The shared
// checkpoint markers and the timer object are checked once at the end.
constexpr int kLevels = 5; // the catalogue's levels, 0 to 4

class ChallengeCatalogue : public testsupport::GameFixture {
protected:
    GameObject* Build(const std::string& path) {
        auto prefab = Resources::Load<Prefab>(path);
        // A failed load gives null instead of a crash, so the caller's assertion can report which
        // path was wanted.
        if (!prefab) return nullptr;
        return Instantiate(*prefab, nullptr);
    }
    // eventsParent's child / a child / its first child carries the record (the way finishing a
    // challenge finds the others of its kind).
    static EventProperties* RecordOf(GameObject* starter) {
        // Each level of the walk is tested for children before the first is taken, so a starter of
        // the wrong shape gives null and fails the test's assertion.
        if (!starter || starter->transform()->childCount() == 0) return nullptr;
        Transform* holder = starter->transform()->GetChild(0);
        if (holder->childCount() == 0) return nullptr;
        return holder->GetChild(0)->gameObject()->GetComponent<EventProperties>();
    }
};

TEST_F(ChallengeCatalogue, EveryChallengeHasAStarterAndCourseAtEveryLevelAndAsksMoreAsItRises) {
    LoadScene("Sandbox");
    for (const ChallengeKind& kind : game::kChallengeCatalogue) {
        for (int n = 0; n < kind.count; ++n) {
            const std::string number = std::to_string(n);
            // These are declared per challenge number, so level 0 of one challenge is never
            // compared with level 4 of the previous one.
            EventProperties before;
            // Starting at 0 makes the speed comparison work at level 0 too, where it simply
            // demands a speed above zero.
            float requiredSpeedBefore = 0;
            for (int level = 0; level < kLevels; ++level) {
                const std::string path = game::ChallengeStarterPath(kind.type, level, number);
                SCOPED_TRACE(path);
                GameObject* starter = Build(path);
                ASSERT_NE(starter, nullptr);
                EventProperties* rec = RecordOf(starter);
                ASSERT_NE(rec, nullptr);
                EXPECT_EQ(rec->eventType, kind.type);
                EXPECT_EQ(rec->Number(), n);
                EXPECT_GT(rec->cashReward, 0);
                const std::string tag = rec->gameObject()->tag;
                // Speed cameras and jumps have tags of their own; every other kind shares "event".
                const char* wanted = kind.type == GameEventType::SpeedCamera ? "speedCamera"
                                     : kind.type == GameEventType::JumpX     ? "jumpx"
                                                                             : "event";
                EXPECT_EQ(tag, wanted);
                // Level 0 has nothing below it to compare with. From level 1 on the reward must
                // rise strictly, so two levels with equal cash fail.
                if (level > 0) {
                    EXPECT_GT(rec->cashReward, before.cashReward);
                    if (kind.type == GameEventType::JumpX) {
                        EXPECT_GT(rec->requiredMeter, before.requiredMeter);
                    }
                    if (kind.type == GameEventType::StreetShow || kind.type == GameEventType::DriftExtreme) {
                        EXPECT_GT(rec->requiredPointsToComplete, before.requiredPointsToComplete);
                    }
                    if (kind.type == GameEventType::TimeTrial) {
                        // Either change is enough: going from 2 laps to 3 passes even with a
                        // longer time, and so does keeping 2 laps while the time drops from 90 to
                        // 80.
                        EXPECT_TRUE(rec->lap > before.lap || rec->time < before.time) << "a harder trial";
                    }
                }
                // The required speed lives on a separate component beside the record, so it is
                // fetched and carried forward on its own.
                if (kind.type == GameEventType::SpeedCamera) {
                    auto* keeper = rec->gameObject()->GetComponent<game::SpeedCameraKeeper>();
                    ASSERT_NE(keeper, nullptr);
                    EXPECT_GT(keeper->requiredSpeed, requiredSpeedBefore);
                    requiredSpeedBefore = keeper->requiredSpeed;
                }
                // A drift challenge in checkpoint mode is left out, so its record may have a time
                // of zero.
                if (kind.type == GameEventType::TimeTrial || kind.type == GameEventType::StreetShow ||
                    (kind.type == GameEventType::DriftExtreme && !rec->driftCheckpointMode)) {
                    EXPECT_GT(rec->time, 0);
                }
                // Saved before the course section, whose `continue` would otherwise skip this for
                // kinds without a course and leave the next level comparing with stale values.
                before.cashReward = rec->cashReward;
                before.requiredMeter = rec->requiredMeter;
                before.requiredPointsToComplete = rec->requiredPointsToComplete;
                before.lap = rec->lap;
                before.time = rec->time;

                const std::string coursePath = game::ChallengeCoursePath(kind.type, level, number);
                // An empty path means this challenge has no course, which is not a failure.
                if (coursePath.empty()) continue;
                GameObject* course = Build(coursePath);
                ASSERT_NE(course, nullptr) << coursePath;
                auto* keeper = course->GetComponent<game::CheckPointKeeper>();
                ASSERT_NE(keeper, nullptr) << coursePath;
                // Without this an empty list would pass the loop below with nothing checked.
                ASSERT_FALSE(keeper->checkpoints.empty()) << coursePath;
                for (const auto& cp : keeper->checkpoints)
                    EXPECT_TRUE(cp) << coursePath << ": a checkpoint that does not resolve";
                // Removes the course so that the courses of all levels do not pile up in the one
                // scene.
                Scene::Current().Destroy(course);
            }
            // `kLevels` is 5 and levels count from 0, so this asks for level 5, one past the end.
            // If it exists, the constant is out of date and a level goes untested.
            EXPECT_FALSE(
                Resources::Exists(game::ChallengeStarterPath(kind.type, kLevels, number), typeid(Prefab)))
                << "the last level is the last";
        }
    }
    for (const char* path :
         {"Events/CheckpointCollider", "Events/CheckpointColliderParkour", "Events/DriftCheckpoint"}) {
        GameObject* marker = Build(path);
        ASSERT_NE(marker, nullptr) << path;
        EXPECT_NE(marker->GetComponent<game::CheckpointRotator>(), nullptr) << path;
        // The tag is looked for on the marker's direct children, not on the marker itself, and one
        // tagged child is enough.
        bool tagged = false;
        for (int i = 0; i < marker->transform()->childCount(); ++i)
            tagged |= marker->transform()->GetChild(i)->gameObject()->tag == "checkpoint";
        EXPECT_TRUE(tagged) << path << " has a volume tagged checkpoint";
    }
    GameObject* timer = Build("TimerObject");
    ASSERT_NE(timer, nullptr);
    EXPECT_NE(timer->GetComponent<game::TimerObject>(), nullptr);
}

} // namespace
