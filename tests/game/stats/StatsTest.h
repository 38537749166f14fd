// The fixture of the statistics tests: a memory store, the types registered, a collector on a fresh
// object, and a player's vehicle whose speed the test sets.
#pragma once

#include "engine/content/TypeRegistry.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/os/Application.h"
#include "engine/prefs/Prefs.h"
#include "game/state/StateTypes.h"
#include "game/state/TheManager.h"
#include "game/stats/GeneralStatsHolder.h"
#include "game/stats/StatsFile.h"
#include "game/stats/StatsTypes.h"
#include "kits/vehicle/MotorcycleController.h"

#include <gtest/gtest.h>

namespace game::test {

class StatsTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Prefs::OpenMemory();
        static bool registered = false;
        if (!registered) {
            engine::RegisterCoreTypes(engine::TypeRegistry::Global());
            RegisterStateTypes(engine::TypeRegistry::Global());
            RegisterStatsTypes(engine::TypeRegistry::Global());
            engine::InstallRegistryDispatcher(); // messages by method name (OnApplicationQuit)
            registered = true;
        }
        engine::Scene::ResetAll();
        engine::FrameLoop::ClearHooks();
        engine::FrameLoop::SetClock(std::make_unique<engine::FixedStepClock>(1.0 / 60.0));
        engine::Input::Reset();
        engine::Input::Install();
        engine::Time::Reset();
        engine::Application::isFocused = true;
        engine::Application::isMinimized = false;
        TheManager::currentCarID = "010";
        TheManager::driftMode = false;
        StatsFile::SetPath("");
        // The controller sits on an inactive object: only its speed is read.
        engine::GameObject* car = engine::GameObject::Create("010_Car");
        car->SetActive(false);
        controller = car->AddComponent<kits::MotorcycleController>();
        TheManager::carObject = car;
        holder = engine::GameObject::Create("Stats")->AddComponent<GeneralStatsHolder>();
    }
    void TearDown() override {
        TheManager::carObject.reset();
        engine::Scene::ResetAll();
        engine::FrameLoop::ClearHooks();
        engine::Input::Reset();
        StatsFile::SetPath("");
        engine::Prefs::Close();
    }
    static void At(float seconds) { engine::Time::time = seconds; }
    // One speed sample at this speed.
    void Sample(float kmh) {
        controller->speed = kmh;
        holder->CalculateAverageSpeed();
    }

    kits::MotorcycleController* controller = nullptr;
    GeneralStatsHolder* holder = nullptr;
};

} // namespace game::test
