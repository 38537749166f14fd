// One line per module: adding a module means adding its register call here.
#include "app/types/AllTypes.h"

#include "app/hooks/InputConsole.h"
#include "app/hooks/PhysicsConsole.h"
#include "app/hooks/UiConsoleHooks.h"
#include "app/sandbox/AdsDemoGarage.h"
#include "app/sandbox/SandboxTypes.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/content/Prefab.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderTypes.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdsTypes.h"
#include "game/garage/GarageTypes.h"
#include "game/props/PropsTypes.h"
#include "game/session/SessionTypes.h"
#include "game/state/StateConsoleHooks.h"
#include "game/state/StateTypes.h"
#include "game/stats/StatsTypes.h"
#include "game/vehicle/VehicleTypes.h"
#include "kits/adnet/HouseAds.h"
#include "kits/sky/SkyTypes.h"
#include "kits/traffic/TrafficTypes.h"
#include "kits/vehicle/VehicleTypes.h"

namespace app {

// Gathers the whole program's setup into two passes: one fills the type registry it is given, the
// other installs the modules' global hooks and takes no registry. The benchmarks' StartGame runs
// them in that order, then opens the save store and loads the controls. Both kits and game have a
// RegisterVehicleTypes, so the namespace decides which set of types is meant.
void RegisterAllTypes(engine::TypeRegistry& registry) {
    engine::RegisterCoreTypes(registry);
    moto::RegisterSandboxTypes(registry);
    engine::RegisterUiTypes(registry);
    engine::RegisterTweenTypes(registry);
    engine::RegisterAudioTypes(registry);
    engine::RegisterPhysicsTypes(registry);
    engine::RegisterRenderTypes(registry);
    kits::RegisterSkyTypes(registry);
    kits::RegisterTrafficTypes(registry);
    kits::RegisterVehicleTypes(registry);
    game::RegisterStateTypes(registry);
    game::RegisterVehicleTypes(registry);
    game::RegisterStatsTypes(registry);
    game::RegisterPropsTypes(registry);
    kits::RegisterAdNetTypes(registry);
    game::RegisterAdsTypes(registry);
    // Besides its type, this call adds the demo scene's entry to the advertisement routes, so
    // dropping it also loses the routing.
    moto::RegisterAdsDemoTypes(registry);
    game::RegisterGarageTypes(registry);
    game::RegisterSessionTypes(registry);
}

// The console commands of the modules below the console are theirs to answer but the app's to install
// (app/hooks), so those modules never link the console.
void InstallAllModules() {
    engine::InstallContentHooks();
    engine::Input::Install();
    // Input, physics and UI are each installed just before their console hooks. Keep such a pair
    // together when adding a module that has commands.
    InstallInputConsoleHooks();
    engine::Tween::Install();
    engine::AudioSystem::Install();
    engine::InstallPhysics();
    InstallPhysicsConsoleHooks();
    engine::InstallUi();
    InstallUiConsoleHooks();
    game::InstallStateConsoleHooks();
    engine::HttpClient::Install();
    kits::HouseAds::Install();
}

} // namespace app
