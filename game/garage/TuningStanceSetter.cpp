// Reads the stance into the sliders and previews the ride height while the editor is open.
#include "game/garage/TuningStanceSetter.h"

#include "engine/physics/WheelCollider.h"
#include "engine/ui/Slider.h"
#include "game/garage/MainGarageManager.h"
#include "game/state/SavedKeys.h"
#include "game/state/TheManager.h"
#include "game/vehicle/VehicleController.h"
#include "game/vehicle/WheelMount.h"

namespace game {

using namespace engine;

void TuningStanceSetter::UpdateSliders() {
    // The wheel collider has no camber: the saved value is what there is to show.
    if (camberSlider)
        camberSlider->SetValue(keys::CurrentCamberValue(TheManager::currentCarID).Get() / camberMultiplier);
    VehicleController* bike = TheManager::vehicleController.get();
    if (heightSlider && bike && bike->frontWheelCollider) {
        // The stand carries the motorcycle on a share of its travel; the slider shows the road's.
        const float travel = bike->frontWheelCollider->suspensionDistance / kStandTravelShare;
        heightSlider->SetValue(SliderOfHeight(travel));
    }
    camberValue = camberSlider ? camberSlider->value() * camberMultiplier : 0;
    heightValue = heightSlider ? HeightOf(heightSlider->value()) : 0;
}

void TuningStanceSetter::Update() {
    const float camber = camberSlider ? camberSlider->value() * camberMultiplier : camberValue;
    const float height = heightSlider ? HeightOf(heightSlider->value()) : heightValue;
    if (camber == camberValue && height == heightValue) return;
    camberValue = camber;
    if (height != heightValue && TheManager::carObject)
        ApplyRideHeight(*TheManager::carObject, height, kStandTravelShare);
    heightValue = height;
    MainGarageManager* m = mgm ? mgm.get() : MainGarageManager::Instance.get();
    if (m) m->UpdateStanceLabels();
}

} // namespace game
