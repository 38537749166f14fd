// The headless game on the open world ridden through the session (Scenes/Freeroam): every type, the
// interface, tweens, physics, the game's controls and a memory save store; run-long statics start fresh.
#pragma once

#include "app/types/AllTypes.h"
#include "app/types/GameControls.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSource.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiSystem.h"
#include "game/session/GamePlayManager.h"
#include "game/session/MenuController.h"
#include "game/session/SessionServices.h"
#include "game/state/TheManager.h"
#include "game/vehicle/VehicleController.h"
#include "tests/support/GameFixture.h"

#include <string>
#include <vector>

class RideFixture : public testsupport::GameFixture {
protected:
    using MC = game::MenuController;

    void SetUp() override {
        GameFixture::SetUp();
        game::SessionServices::Reset();
        game::SessionServices::showInterstitial = [this](bool) { ++interstitials; };
        game::TheManager::currentScene.clear();
        game::TheManager::currentMapID.clear();
        game::TheManager::mainGarageOpenedCount = 0;
        game::TheManager::noAdTime = 0;
    }
    void TearDown() override {
        GameFixture::TearDown();
        game::SessionServices::Reset();
    }

    MC* Ride() {
        LoadScene("Freeroam");
        Frames(3);
        return MC::Instance.get();
    }
    static MC* mc() { return MC::Instance.get(); }
    static game::VehicleController* bike() { return game::TheManager::vehicleController.get(); }
    // The controller held still at a speed: its own step would overwrite the reading.
    static void HoldSpeed(float kmh) {
        bike()->SetEnabled(false);
        bike()->speed = kmh;
    }
    void KeyDown(engine::Key k) { engine::Input::queue().KeyDown(k); }
    void KeyUp(engine::Key k) { engine::Input::queue().KeyUp(k); }
    void Tap(engine::Key k) {
        KeyDown(k);
        Frames(1);
        KeyUp(k);
        Frames(1);
    }
    static bool Shown(const engine::Ref<engine::GameObject>& g) { return g && g->activeSelf(); }

    int interstitials = 0;
};
