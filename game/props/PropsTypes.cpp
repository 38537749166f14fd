// What the props show to content and to the console.
#include "game/props/PropsTypes.h"

#include "engine/content/Prefab.h"
#include "engine/content/TypeRegistry.h"
#include "game/props/Animationtexture.h"
#include "game/props/Camera_Flyby.h"
#include "game/props/Destroyers.h"
#include "game/props/ExhaustParticleSpawner.h"
#include "game/props/Faders.h"
#include "game/props/InstantiatorAwake.h"
#include "game/props/Movers.h"
#include "game/props/TakeScreenshot.h"
#include "game/props/fps.h"

namespace game {

// Ties the prop components to the names they are registered under, and describes
// InstantiatorAwake's one field. That description sits here because the component's header only
// forward-declares TypeInfo, while this code includes the full registry header. The other
// components describe themselves beside their own code.
void InstantiatorAwake::Describe(engine::TypeInfo<InstantiatorAwake>& t) {
    t.Field("templateObject", &InstantiatorAwake::templateObject);
}

void RegisterPropsTypes(engine::TypeRegistry& registry) {
    // The string is separate from the C++ class name, so renaming a class does not change the name
    // it is registered under. A new prop component needs its own line in this list.
    registry.Register<PlatformMover>("PlatformMover");
    registry.Register<HammerMover>("HammerMover");
    registry.Register<RigidbodyRotator>("RigidbodyRotator");
    registry.Register<BasicTurner>("BasicTurner");
    registry.Register<ObjectRotator>("ObjectRotator");
    registry.Register<TimedDestroyer>("TimedDestroyer");
    registry.Register<TimedDestroyerMultiple>("TimedDestroyerMultiple");
    registry.Register<destroyAfter>("destroyAfter");
    registry.Register<bomsphere>("bomsphere");
    registry.Register<ExhaustParticleSpawner>("ExhaustParticleSpawner");
    registry.Register<Animationtexture>("Animationtexture");
    registry.Register<StartAlphaFaderUpdate>("StartAlphaFaderUpdate");
    registry.Register<AlphaFaderClose>("AlphaFaderClose");
    registry.Register<fps>("fps");
    registry.Register<Camera_Flyby>("Camera_Flyby");
    registry.Register<TakeScreenshot>("TakeScreenshot");
    registry.Register<InstantiatorAwake>("InstantiatorAwake");
}

} // namespace game
