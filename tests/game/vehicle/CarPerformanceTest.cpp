// The performance values the assembly hands to the controller, on small test vehicles: the steering
// assist's clamp at both ends and the high-speed steer angle from the catalogue's own handling; and the
// nitrous refill of the assembled vehicle.
#include "game/state/TheManager.h"
#include "game/vehicle/VehicleController.h"
#include "tests/game/state/StateTest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace game::test {

namespace {

class CarPerformance : public StateTest {};

TEST_F(CarPerformance, SteeringAssistIsTwiceTheHandlingWithinItsClamp) {
    struct Case {
        const char* carID;
        int tireLevel;
        float assist;
        float highSpeedAngle; // stock handling x 5 + 1 + upgraded handling x 10
    };
    // 081 handles 0.1 and 082 0.7 (test templates); seven tyre levels add 0.2 to the handling, but
    // the high-speed angle's first term stays with the catalogue's 0.1.
    for (Case c : {Case{"081", 0, 0.3f, 2.5f}, Case{"082", 0, 1.0f, 11.5f}, Case{"081", 7, 0.6f, 4.5f}}) {
        engine::Prefs::SetInt(std::string(c.carID) + "CurrentTireLevel", c.tireLevel);
        engine::GameObject* g = engine::GameObject::Create("Bike");
        auto* controller = g->AddComponent<VehicleController>();
        TheManager::vehicleController = controller;
        TheManager::currentCarID = c.carID;
        TheManager::SetCarPerformance();
        EXPECT_FLOAT_EQ(controller->steerHelperStrength, c.assist) << c.carID << " tyres " << c.tireLevel;
        EXPECT_NEAR(controller->highspeedsteerAngle, c.highSpeedAngle, 1e-5f)
            << c.carID << " tyres " << c.tireLevel;
        EXPECT_EQ(controller->brakeTorque, 5000) << c.carID;
        EXPECT_FALSE(controller->useTurbo) << "no turbo level: " << c.carID;
    }
}

TEST_F(CarPerformance, RefillFillsTheTankOfTheVehicleThereIs) {
    TheManager::RefillNOSTank(); // no vehicle: nothing to do, and no crash
    auto* car = engine::GameObject::Create("car");
    auto* controller = car->AddComponent<VehicleController>();
    controller->NoS = 12;
    TheManager::vehicleController = controller;
    TheManager::RefillNOSTank();
    EXPECT_EQ(controller->NoS, 100);
    engine::Scene::Current().DestroyImmediate(car);
    EXPECT_FALSE(TheManager::vehicleController);
    TheManager::RefillNOSTank();
}

} // namespace

} // namespace game::test
