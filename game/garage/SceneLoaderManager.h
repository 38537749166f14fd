// The loading screen's controller. It lets go of unused assets, reloads the current vehicle's values,
// reads the vehicle's template ahead of the ride, then opens the scene named in sceneNameToLoad; its
// progress bar follows those steps. A name that names no scene is logged and the garage opens instead.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <string>

namespace engine {
template <class T> class TypeInfo;
class Label;
class ProgressBar;
} // namespace engine

namespace game {

class SceneLoaderManager : public engine::Behaviour {
public:
    static inline std::string sceneNameToLoad = "MainGarage";
    static constexpr const char* kSceneName = "SceneLoader";
    static constexpr const char* kFallbackScene = "MainGarage";
    // The ride's shops are menus of the garage: a shop's name ("TuningShop", "CarShop") opens the garage,
    // which then opens the menu left here ("Upgrade", "Cars") and clears it.
    static inline std::string garageMenuToOpen;
    // The garage's menu a shop stands for, or null for a name that is no shop.
    static const char* ShopMenuOf(const std::string& shopName);

    engine::Ref<engine::ProgressBar> progressBar;
    engine::Ref<engine::Label> percentLabel; // "75%"
    engine::Ref<engine::Label> titleLabel;   // where the player is going
    float barSpeed = 6;                      // the share of the bar it fills per second at most

    // The scene the loading screen opens: sceneNameToLoad when content has it, otherwise the garage,
    // with the unknown name logged.
    static std::string SceneToOpen();

    void Start() override;

    static void Describe(engine::TypeInfo<SceneLoaderManager>& t);

private:
    engine::Routine Load();
    engine::Routine FillTo(float share);
    void ShowProgress(float value);
};

} // namespace game
