// The traffic kit's registration and descriptions.
#include "kits/traffic/TrafficTypes.h"

#include "engine/content/Prefab.h"
#include "engine/content/TypeRegistry.h"
#include "kits/traffic/TrafficCar.h"
#include "kits/traffic/TrafficManager.h"
#include "kits/traffic/TrafficSpawner.h"

namespace kits {

// Lists, by name, the members of the traffic classes that the type system gets to see, and
// registers the three classes under their names. Each Describe chains its entries on the type info
// it is given, pairing a string with a member pointer. Private working state, such as the
// manager's link table and the spawner's pool, is left out.
void TrafficManager::Describe(engine::TypeInfo<TrafficManager>& t) {
    // The string is separate from the member's name, so renaming the member alone leaves the
    // described name as it was.
    t.Field("nodes", &TrafficManager::nodes)
        .Field("links", &TrafficManager::links)
        .Field("speedLimit", &TrafficManager::speedLimit)
        .Field("carsParent", &TrafficManager::carsParent)
        .Field("spawnerTemplate", &TrafficManager::spawnerTemplate)
        .Field("attachToTag", &TrafficManager::attachToTag)
        .Field("vehicleLayer", &TrafficManager::vehicleLayer)
        .Field("ignoredLayers", &TrafficManager::ignoredLayers)
        .Property("enabled", &TrafficManager::enabled, &TrafficManager::SetEnabled)
        .Static("Instance", &TrafficManager::Instance);
}

void TrafficCar::Describe(engine::TypeInfo<TrafficCar>& t) {
    // The last four entries, from link on, are running state that the spawner overwrites when it
    // places, drives or parks the car; the ones before are settings it only reads, or in the case
    // of kind does not use.
    t.Field("kind", &TrafficCar::kind)
        .Field("length", &TrafficCar::length)
        .Field("cruiseFactor", &TrafficCar::cruiseFactor)
        .Field("acceleration", &TrafficCar::acceleration)
        .Field("braking", &TrafficCar::braking)
        .Field("link", &TrafficCar::link)
        .Field("along", &TrafficCar::along)
        .Field("speed", &TrafficCar::speed)
        .Field("parked", &TrafficCar::parked);
}

void TrafficSpawner::Describe(engine::TypeInfo<TrafficSpawner>& t) {
    // The count is computed from the pool by a method and has no setter, hence read-only, while
    // enabled goes through SetEnabled.
    t.Field("vehicleTemplates", &TrafficSpawner::vehicleTemplates)
        .Field("maxVehicles", &TrafficSpawner::maxVehicles)
        .Field("spawnMinDistance", &TrafficSpawner::spawnMinDistance)
        .Field("spawnMaxDistance", &TrafficSpawner::spawnMaxDistance)
        .Field("parkDistance", &TrafficSpawner::parkDistance)
        .Field("spawnGap", &TrafficSpawner::spawnGap)
        .Field("followGap", &TrafficSpawner::followGap)
        .Field("playerGap", &TrafficSpawner::playerGap)
        .Field("spawnInterval", &TrafficSpawner::spawnInterval)
        .Field("seed", &TrafficSpawner::seed)
        .Property("enabled", &TrafficSpawner::enabled, &TrafficSpawner::SetEnabled)
        .ReadOnly("activeCount", &TrafficSpawner::ActiveCount)
        .Static("Instance", &TrafficSpawner::Instance);
}

void RegisterTrafficTypes(engine::TypeRegistry& registry) {
    registry.Register<TrafficManager>("TrafficManager");
    registry.Register<TrafficCar>("TrafficCar");
    registry.Register<TrafficSpawner>("TrafficSpawner");
}

} // namespace kits
