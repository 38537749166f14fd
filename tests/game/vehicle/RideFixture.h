// The headless game with every type, physics, input and a memory save store, ready to ride a stored
// motorcycle on the test track.
#pragma once

#include "app/types/AllTypes.h"
#include "app/types/GameControls.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Prefs.h"
#include "game/state/TheManager.h"
#include "game/vehicle/VehicleController.h"
#include "tests/support/GameFixture.h"

#include <string>

class RideFixture : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        game::TheManager::currentPlayerName.clear();
        game::TheManager::menu = game::TheManager::driftMode = game::TheManager::dontApplyDownforce = false;
    }
    // Stores the vehicle as current and loads the test track, which assembles it.
    void Ride(const std::string& carID) {
        engine::Prefs::SetString("CurrentCarID", carID);
        LoadScene("TestTrack");
    }
    static game::VehicleController* bike() { return game::TheManager::vehicleController.get(); }
};
