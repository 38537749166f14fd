// Time trials of the catalogue ridden as a player rides them, by an autopilot on the real motorcycle: a
// City loop and the runway sprint at level 0, each won ridden well and lost ridden slowly. Each ride
// prints its figures, the ones the catalogue's times were tuned on (docs/DECISIONS.md).
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "game/session/ChallengePanels.h"
#include "game/session/ChallengeRecords.h"
#include "game/state/SavedKeys.h"
#include "tests/game/session/RideFixture.h"
#include "tests/support/Autopilot.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

namespace {

using game::EventProperties;
using game::GameEventType;
namespace keys = game::keys;

class ChallengeRide : public RideFixture {
protected:
    struct Outcome {
        bool won = false, failed = false;
        float seconds = 0;  // from GO to the end
        float timeLeft = 0; // on the clock at the end
    };

    // Offered, accepted and started from the starter, to the moment the clock runs.
    MC* Start(const std::string& starter) {
        keys::Cash.Set(100000);
        MC* m = Ride();
        if (!m) return nullptr;
        auto* g = engine::Scene::Current().FindByPath("/EventsParent/" + starter + "/Starter/Trigger", true);
        m->eventProperties = g ? g->GetComponent<EventProperties>() : nullptr;
        if (!m->eventProperties) return nullptr;
        m->ActivateEventTriggerParent();
        m->ActivateAcceptBetParent();
        m->StartEvent();
        Seconds(1.0 + 3.6);
        return m;
    }

    std::vector<engine::vec2> CheckpointLine() {
        std::vector<engine::vec2> line;
        for (auto& cp : mc()->checkpoints) {
            engine::vec3 p = cp->transform()->position();
            line.emplace_back(p.x, p.z);
        }
        return line;
    }

    // Rides with `steer` before every frame until the challenge is settled or `limit` seconds pass.
    Outcome RideUntilSettled(GameEventType kind, const std::string& number, float limit,
                             const std::function<void(game::VehicleController&)>& steer) {
        Outcome o;
        MC* m = mc();
        const int32_t levelBefore = keys::ChallengeLevel(kind, number).Get();
        game::ChallengePanels* p = m->challengePanels.get();
        const int frames = static_cast<int>(limit * 60);
        for (int f = 0; f < frames; ++f) {
            steer(*bike());
            Frames(1);
            o.seconds += 1.0f / 60.0f;
            if (m->timerClass) o.timeLeft = m->timerClass->time;
            o.won = keys::ChallengeLevel(kind, number).Get() > levelBefore;
            o.failed = p && p->failedPanel && p->failedPanel->activeSelf();
            if (o.won || o.failed) break;
        }
        return o;
    }

    static void Print(const char* what, const Outcome& o) {
        std::printf("[ride] %s: %s after %.1f s, %.1f s left\n", what,
                    o.won      ? "won"
                    : o.failed ? "failed"
                               : "unsettled",
                    o.seconds, o.timeLeft);
    }
};

struct TimeTrialCase {
    const char* starter;
    const char* number;
    float cruise;
    bool wins;
};

class ChallengeRideTimeTrial : public ChallengeRide, public testing::WithParamInterface<TimeTrialCase> {};

TEST_P(ChallengeRideTimeTrial, IsWonRiddenWellAndLostRiddenSlowly) {
    const TimeTrialCase& c = GetParam();
    MC* m = Start(c.starter);
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->runningEventType(), GameEventType::TimeTrial);
    testsupport::Autopilot pilot(CheckpointLine(), c.cruise);
    const float limit = m->eventProperties->time + 5;
    Outcome o = RideUntilSettled(GameEventType::TimeTrial, c.number, limit,
                                 [&](game::VehicleController& b) { pilot.Steer(b); });
    char what[64];
    std::snprintf(what, sizeof what, "%s at %.0f km/h", c.starter, c.cruise);
    Print(what, o);
    EXPECT_EQ(o.won, c.wins) << what << ", checkpoints reached " << pilot.reached();
    EXPECT_EQ(o.failed, !c.wins) << what;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ChallengeRideTimeTrial,
                         testing::Values(TimeTrialCase{"TimeTrial0", "0", 60, true},
                                         TimeTrialCase{"TimeTrial0", "0", 35, false},
                                         TimeTrialCase{"TimeTrial6", "6", 100, true},
                                         TimeTrialCase{"TimeTrial6", "6", 60, false}),
                         [](const testing::TestParamInfo<TimeTrialCase>& i) {
                             return std::string(i.param.starter) + (i.param.wins ? "_Well" : "_Slowly");
                         });

} // namespace
