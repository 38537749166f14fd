// The headless game on the real garage scene: every type, the interface, tweens, physics, input and a
// memory save store; the statics that live for a run start fresh for each test.
#pragma once

#include "app/types/AllTypes.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputSource.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UiSystem.h"
#include "game/garage/GarageServices.h"
#include "game/garage/MainGarageManager.h"
#include "game/state/TheManager.h"
#include "tests/support/GameFixture.h"

#include <string>

class GarageFixture : public testsupport::GameFixture {
protected:
    using M = game::MainGarageManager;

    void SetUp() override {
        GameFixture::SetUp();
        game::GarageServices::Reset();
        game::TheManager::mainGarageOpenedCount = 0;
        game::TheManager::marketParent = nullptr;
        game::TheManager::currentCarID.clear();
        M::hourSet = false;
    }
    void TearDown() override {
        GameFixture::TearDown();
        game::GarageServices::Reset();
    }

    // Loads the garage and lets its opening fades and tweens settle.
    M* OpenGarage() {
        LoadScene("MainGarage");
        Frames(30);
        return M::Instance.get();
    }
    static M* gm() { return M::Instance.get(); }

    // A click as the player makes it: "" when it reached the widget, else why not.
    static std::string Click(const engine::Ref<engine::Button>& b) {
        return b ? engine::UIEvents::Click(b->gameObject()) : "no button";
    }
    static std::string Click(const engine::Ref<engine::GameObject>& g) {
        return g ? engine::UIEvents::Click(g.get()) : "no object";
    }
    void Key(engine::Key k) {
        engine::Input::queue().KeyDown(k);
        Frames(1);
        engine::Input::queue().KeyUp(k);
        Frames(1);
    }
    static bool Shown(const engine::Ref<engine::GameObject>& g) { return g && g->activeInHierarchy(); }
};
