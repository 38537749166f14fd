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
#include "tests/support/HeadlessFixture.h"

#include <functional>
#include <string>

namespace game::test {

class PropsTest : public testsupport::HeadlessFixture {
protected:
    void RegisterTypes(engine::TypeRegistry& r) override { app::RegisterAllTypes(r); }
    void SetUp() override {
        engine::Prefs::OpenMemory();
        HeadlessFixture::SetUp();
        engine::InstallPhysics();
        engine::Tween::Install();
        engine::Input::Reset();
        engine::Input::Install();
        std::string error;
        ASSERT_TRUE(app::LoadGameControls(error)) << error;
        TheManager::carObject.reset();
    }
    void TearDown() override {
        TheManager::carObject.reset();
        HeadlessFixture::TearDown();
        engine::Time::timeScale = 1;
        engine::Input::Reset();
        engine::Prefs::Close();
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
