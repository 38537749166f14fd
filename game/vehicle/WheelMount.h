// The wheels and ride height a motorcycle's saved look asks for: the chosen rim and tyre size fitted on
// the vehicle's own wheel anchors (a motorcycle has two), and the suspension travel of its ride height.
// The garage's showroom and the ride's assembly both fit them, so the ride shows what was bought.
#pragma once

#include "engine/core/GameObject.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Prefab;
}

namespace game {

// In the garage the motorcycle stands on half its suspension travel (the showroom's stand).
inline constexpr float kStandTravelShare = 0.5f;
// Names of the parts MountWheels fits, so a second fitting replaces the first.
inline constexpr const char* kMountedRimName = "MountedRim";
inline constexpr const char* kMountedTireName = "MountedTire";

// The wheel anchors of a vehicle: its part keeper's, else those of its body parts; as many as it has.
std::vector<engine::GameObject*> WheelAnchors(engine::GameObject& car);
// An anchor on the vehicle's right side: its parts turn half a turn about the vertical to face out.
bool RightSideAnchor(engine::GameObject& car, engine::GameObject& anchor);
// The rim and tyre templates ("Wheels/Rims/", "Wheels/Tires/Standard/"), in the folders' order.
std::vector<std::shared_ptr<engine::Prefab>> RimTemplates();
std::vector<std::shared_ptr<engine::Prefab>> TireTemplates(const std::string& tireType = "Standard");
// The template of a part number (a wheel template's file name is its part number), or null.
std::shared_ptr<engine::Prefab> TemplateForPart(const std::vector<std::shared_ptr<engine::Prefab>>& list,
                                                const std::string& partNo);

// Fits rim `rimID` (scaled to the tyre size) and the tyre of `tireSizeID` on every anchor and hides
// the factory rims and tyres they replace; an id with no template keeps the factory part.
void MountWheels(engine::GameObject& car, const std::string& rimID, const std::string& tireSizeID);
// Takes the fitted parts off again and shows the factory wheels.
void UnmountWheels(engine::GameObject& car);
// Both wheels' suspension travel: `height` metres (the factory travel when 0 or less) times `share`.
void ApplyRideHeight(engine::GameObject& car, float height, float share);
// Rim, tyre size and ride height from the saved keys of the vehicle's record (factory when unsaved).
void MountSavedWheels(engine::GameObject& car, float travelShare);

} // namespace game
