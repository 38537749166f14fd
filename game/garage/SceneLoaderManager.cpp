// Every change between the garage and a ride goes through the loading screen.
#include "game/garage/SceneLoaderManager.h"

#include "engine/content/ContentError.h"
#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "game/garage/MapKeeper.h"
#include "game/state/CarCatalogue.h"
#include "game/state/TheManager.h"

#include <algorithm>
#include <cmath>

namespace game {

using namespace engine;

// Turns a requested name into a scene and opens it behind a progress bar. Start launches Load,
// which resolves the target once, then alternates real work with FillTo, so the bar reaches 30, 60
// and 100 percent around those steps. The request arrives in a static string, which has to be set
// before the loading screen starts.
const char* SceneLoaderManager::ShopMenuOf(const std::string& shopName) {
    if (shopName == "TuningShop") return "Upgrade";
    if (shopName == "CarShop") return "Cars";
    return nullptr;
}

// Not a pure query: "TuningShop" returns "MainGarage" and also leaves "Upgrade" in
// garageMenuToOpen.
std::string SceneLoaderManager::SceneToOpen() {
    const std::string& name = sceneNameToLoad;
    if (const char* menu = ShopMenuOf(name)) {
        garageMenuToOpen = menu;
        return kFallbackScene;
    }
    // The loading screen never opens itself: that would load for ever.
    const bool known =
        !name.empty() && name != kSceneName && Resources::Exists("Scenes/" + name, typeid(Prefab));
    if (known) return name;
    Log::Error("loading screen: no scene \"{}\"; the garage opens instead", name);
    return kFallbackScene;
}

void SceneLoaderManager::Start() {
    // The bar is reset first because FillTo continues from its current value.
    ShowProgress(0);
    StartRoutine(Load(), "Load");
}

void SceneLoaderManager::ShowProgress(float value) {
    if (progressBar) progressBar->SetValue(value);
    if (percentLabel) percentLabel->text = std::to_string(static_cast<int>(std::lround(value * 100))) + "%";
}

Routine SceneLoaderManager::FillTo(float share) {
    // The small tolerance ends the loop despite float rounding. Without a bar the routine finishes
    // at once, so loading never waits for it.
    while (progressBar && progressBar->value() < share - 1e-4f) {
        co_await NextFrame{};
        // The bar may have gone away during the awaited frame.
        if (!progressBar) co_return;
        // At speed 6 a 0.016 s frame adds 0.096, so 0.3 takes four frames. Unscaled time keeps it
        // moving at time scale 0.
        ShowProgress(std::min(share, progressBar->value() + barSpeed * Time::unscaledDeltaTime));
    }
}

Routine SceneLoaderManager::Load() {
    const std::string target = SceneToOpen();
    const bool toGarage = target == kFallbackScene;
    if (titleLabel) {
        std::string title = toGarage ? "GARAGE" : target;
        // Both the map ID and the scene must match; otherwise the scene name remains the title.
        if (!toGarage)
            for (const MapRecord& r : LoadMapRecords())
                if (r.mapID == TheManager::currentMapID && r.mapSceneName == target) title = r.mapTitle;
        titleLabel->text = title;
    }
    Resources::UnloadUnusedAssets();
    co_await StartRoutine(FillTo(0.3f), "FillTo");
    TheManager::GetCurrentCarValues(true);
    co_await StartRoutine(FillTo(0.6f), "FillTo");
    // The ride builds the player's motorcycle from this template; read now, the scene finds it cached.
    if (!toGarage && !TheManager::currentCarID.empty()) {
        try {
            Resources::Load<Prefab>(CarCatalogue::TemplatePath(TheManager::currentCarID));
        } catch (const ContentError& e) {
            Log::Error("{}", e.what()); // the ride reports it again when it builds the vehicle
        }
    }
    co_await StartRoutine(FillTo(1.0f), "FillTo");
    SceneManager::LoadScene(target);
}

} // namespace game
