// One line per module: adding a module means adding its register call here.
#include "app/types/AllTypes.h"

#include "app/moto/AdsDemoGarage.h"
#include "app/moto/SandboxTypes.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/content/Prefab.h"
#include "engine/input/Input.h"
#include "engine/input/InputConsole.h"
#include "engine/net/HttpClient.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsConsole.h"
#include "engine/render/RenderTypes.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiConsoleHooks.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdsTypes.h"
#include "game/state/StateConsoleHooks.h"
#include "game/state/StateTypes.h"
#include "kits/adnet/HouseAds.h"
#include "kits/sky/SkyTypes.h"

namespace app {

void RegisterAllTypes(engine::TypeRegistry& registry) {
    engine::RegisterCoreTypes(registry);
    moto::RegisterSandboxTypes(registry);
    engine::RegisterUiTypes(registry);
    engine::RegisterTweenTypes(registry);
    engine::RegisterAudioTypes(registry);
    engine::RegisterPhysicsTypes(registry);
    engine::RegisterRenderTypes(registry);
    kits::RegisterSkyTypes(registry);
    game::RegisterStateTypes(registry);
    kits::RegisterAdNetTypes(registry);
    game::RegisterAdsTypes(registry);
    moto::RegisterAdsDemoTypes(registry);
}

void InstallAllModules() {
    engine::InstallContentHooks();
    engine::Input::Install();
    engine::InstallInputConsoleHooks();
    engine::Tween::Install();
    engine::AudioSystem::Install();
    engine::InstallPhysics();
    engine::InstallPhysicsConsoleHooks();
    engine::InstallUi();
    engine::InstallUiConsoleHooks();
    game::InstallStateConsoleHooks();
    engine::HttpClient::Install();
    kits::HouseAds::Install();
}

} // namespace app
