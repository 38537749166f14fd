// The headless game as the executable sets it up: every type, a memory save store, physics, input with
// the game's controls, tweens and the interface. A test's fixture adds its scene and the statics it needs
// fresh.
#pragma once

#include "app/types/AllTypes.h"
#include "app/types/GameControls.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/HeadlessFixture.h"

#include <string>

namespace testsupport {

class GameFixture : public HeadlessFixture {
protected:
    void RegisterTypes(engine::TypeRegistry& r) override { app::RegisterAllTypes(r); }
    void SetUp() override {
        engine::Prefs::OpenMemory();
        HeadlessFixture::SetUp();
        engine::InstallPhysics();
        engine::Input::Reset(); // no key held over from the test before
        engine::Input::Install();
        engine::Tween::Install();
        engine::InstallUi();
        std::string error;
        ASSERT_TRUE(app::LoadGameControls(error)) << error;
    }
    void TearDown() override {
        HeadlessFixture::TearDown();
        engine::Time::timeScale = 1;
        engine::Input::Reset();
        engine::Prefs::Close();
    }
};

} // namespace testsupport
