// The fixture of the shared-state tests: a fresh in-memory store, the state types registered, the test
// vehicle templates as content, and the TheManager fields the tests use back at their start values.
#pragma once

#include "engine/content/Resources.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "game/state/StateTypes.h"
#include "game/state/TheManager.h"

#include <gtest/gtest.h>

namespace game::test {

class StateTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Prefs::OpenMemory();
        static bool registered = false;
        if (!registered) {
            engine::RegisterCoreTypes(engine::TypeRegistry::Global());
            RegisterStateTypes(engine::TypeRegistry::Global());
            registered = true;
        }
        engine::Resources::Clear();
        engine::Resources::SetRoot(MOTO_SOURCE_DIR "/tests/game/state/content");
        engine::Time::Reset();
        using M = TheManager;
        M::currentPlayerName.clear();
        M::currentCarID.clear();
        M::currentCarLevel = 0;
        M::currentRimID.clear();
        M::currentTireSizeID.clear();
        M::currentVinylID.clear();
        M::currentVinylType.clear();
        M::engineTorqueToSet = M::maxSpeedToSet = M::steerHelperToSet = M::gearDelayToSet = 0;
        M::turboToSet = M::transmissionBarMultiplier = M::currentOffroadAbility = 0;
        M::lastWatchedRewarded = -1800;
        M::vehicleController.reset();
        M::carObject.reset();
    }
    void TearDown() override {
        engine::Scene::ResetAll();
        engine::Prefs::Close();
    }
};

} // namespace game::test
