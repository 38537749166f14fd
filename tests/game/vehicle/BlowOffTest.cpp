// The turbo's blow-off picks its clip from a stream of its own: the pick never moves the game's seeded
// random sequence, which the rules and scripts draw from.
#include "engine/audio/AudioSource.h"
#include "engine/content/Asset.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "game/state/TheManager.h"
#include "game/vehicle/VehicleController.h"
#include "tests/support/BikeRig.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace game::test {
namespace {

using namespace engine;

struct TurboProbe : VehicleController {
    using VehicleController::UpdateTurbo;
};

TEST(BlowOff, ItsPickOfClipLeavesTheGamesRandomSequenceAlone) {
    testsupport::ResetPhysicsScene();
    int keptTurboLevel = TheManager::currentTurboLevel;
    TheManager::currentTurboLevel = 2; // high enough for the blow-off to pick among its clips
    auto* bike = testsupport::BuildBikeRig<TurboProbe>({0, 0.6f, 0}, TheManager::defaultRigidDrag);
    bike->turboSound = bike->gameObject()->AddComponent<AudioSource>();
    bike->blowOffSound = bike->gameObject()->AddComponent<AudioSource>();
    bike->blowOffClips = {std::make_shared<AudioClip>(), std::make_shared<AudioClip>(),
                          std::make_shared<AudioClip>()};
    bike->useTurbo = true;
    bike->turboLevelMultiplier = 1;
    bike->gasInput = 1;
    bike->engineRPM = 6000;
    bike->currentGear = 3;

    Random::Seed(7);
    uint32_t expected = Random::Next();
    Random::Seed(7);
    for (int i = 0; i < 4; ++i) {
        bike->turboBoost = 29;
        bike->blowTime = 10;
        bike->blowOffSound->Stop();
        bike->UpdateTurbo(0.02f);
        EXPECT_EQ(bike->blowTime, 0) << "the blow-off plays at full boost";
        auto& clips = bike->blowOffClips;
        EXPECT_NE(std::find(clips.begin(), clips.end(), bike->blowOffSound->clip), clips.end());
    }
    EXPECT_EQ(Random::Next(), expected);

    TheManager::currentTurboLevel = keptTurboLevel;
    Scene::ResetAll();
}

} // namespace
} // namespace game::test
