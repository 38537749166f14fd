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
#include "tests/support/HeadlessFixture.h"

#include <string>

class RideFixture : public testsupport::HeadlessFixture {
protected:
    void RegisterTypes(engine::TypeRegistry& r) override { app::RegisterAllTypes(r); }
    void SetUp() override {
        engine::Prefs::OpenMemory();
        HeadlessFixture::SetUp();
        engine::InstallPhysics();
        engine::Input::Install();
        std::string error;
        ASSERT_TRUE(app::LoadGameControls(error)) << error;
        game::TheManager::currentPlayerName.clear();
        game::TheManager::menu = game::TheManager::driftMode = game::TheManager::dontApplyDownforce = false;
    }
    void TearDown() override {
        HeadlessFixture::TearDown();
        engine::Prefs::Close();
    }
    // Stores the vehicle as current and loads the test track, which assembles it.
    void Ride(const std::string& carID) {
        engine::Prefs::SetString("CurrentCarID", carID);
        LoadScene("TestTrack");
    }
    static game::VehicleController* bike() { return game::TheManager::vehicleController.get(); }
};
