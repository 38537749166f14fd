// Every motorcycle under full throttle on a long flat road, with the ride's own drag: more catalogue
// torque reaches 100 km/h sooner, and each bike settles at its top speed.
#include "app/types/AllTypes.h"
#include "engine/core/FrameLoop.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Prefs.h"
#include "game/state/CarCatalogue.h"
#include "game/state/TheManager.h"
#include "game/vehicle/VehicleController.h"
#include "tests/game/vehicle/RideFixture.h"
#include "tests/support/BikeRig.h"

#include <algorithm>
#include <utility>
#include <vector>

using namespace engine;
using game::TheManager;

namespace {

class BikePace : public RideFixture {};

} // namespace

TEST_F(BikePace, MoreTorqueIsQuickerToAHundredAndEveryBikeReachesItsTopSpeed) {
    std::vector<std::pair<float, float>> torqueAndTime;
    for (const char* id : {"010", "020", "030", "040", "050", "060"}) {
        SCOPED_TRACE(id);
        Ride(id);
        // A 12 km road beside the track, in tiles.
        for (int i = -1; i < 60; ++i)
            testsupport::GroundBox({3000, -0.5f, i * 200.0f}, {200, 1, 200});
        // The tiles meet edge to edge from z = -300 to 11900, which leaves room for 80 s of
        // throttle at an average of up to about 535 km/h.
        game::VehicleController* c = TheManager::vehicleController.get();
        ASSERT_TRUE(c);
        TheManager::carObject->transform()->SetPosition({3000, 0.1f, 0});
        Physics::SyncTransforms();
        // Let the bike settle on its wheels first, so that the time to 100 km/h counts from the
        // throttle alone.
        Seconds(1);
        c->gasInput = 1;
        float toHundred = 0;
        // Zero means not there yet; frames count from 1, so a reached time can't be mistaken for
        // it.
        for (int frame = 1; frame <= 60 * 20 && toHundred == 0; ++frame) {
            Frames(1);
            if (c->speed >= 100) toHundred = frame * static_cast<float>(frameSeconds);
        }
        ASSERT_GT(toHundred, 0) << "reached 100 km/h within 20 s";
        // Torque goes first in the pair because the sort below orders by it.
        torqueAndTime.push_back({game::CarCatalogue::Load(id)->stockTorque, toHundred});
        Seconds(60);
        // The band is relative: a top speed of 200 allows 194 to 206.
        EXPECT_NEAR(c->speed, c->maxspeed, 0.03f * c->maxspeed) << "settled at the top speed";
        EXPECT_EQ(c->currentGear, c->totalGears() - 1);
        RecordProperty(std::string("zeroTo100_") + id, std::to_string(toHundred));
    }
    // Equal torques would sort by rising time and fail the strict check below, so each bike needs
    // its own stock torque.
    std::sort(torqueAndTime.begin(), torqueAndTime.end());
    for (size_t i = 1; i < torqueAndTime.size(); ++i)
        EXPECT_LT(torqueAndTime[i].second, torqueAndTime[i - 1].second)
            << torqueAndTime[i].first << " against " << torqueAndTime[i - 1].first;
}
