// The headless game with every type, physics, tweens and input, and a helper that builds one object
// with its fields set before it wakes, as content would.
#pragma once

#include "app/types/AllTypes.h"
#include "app/types/GameControls.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tween.h"
#include "game/state/TheManager.h"
#include "tests/support/GameFixture.h"

#include <functional>
#include <string>

namespace game::test {

class PropsTest : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        TheManager::carObject.reset();
    }
    void TearDown() override {
        TheManager::carObject.reset();
        GameFixture::TearDown();
    }
    // An object whose components `fill` adds and sets up before any of them wakes.
    static engine::GameObject* Build(const std::string& name,
                                     const std::function<void(engine::GameObject&)>& fill) {
        engine::Scene& scene = engine::Scene::Current();
        engine::GameObject* g = scene.CreateUnderConstruction(name);
        fill(*g);
        scene.FinishConstruction(g);
        return g;
    }
    static bool Exists(const std::string& path) {
        return engine::Scene::Current().FindByPath(path, true) != nullptr;
    }
    void FrameSeconds(double seconds) {
        engine::FrameLoop::SetClock(std::make_unique<engine::FixedStepClock>(seconds));
    }
};

} // namespace game::test
