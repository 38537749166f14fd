// The shop entrances and the locked borders of the map: the entrance panel whose button saves the ride
// and opens the shop (the garage's menu of that name, through the loading screen), and the notice of an
// area that cannot be entered yet.
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "game/session/MenuController.h"
#include "game/session/SessionServices.h"
#include "game/state/TheManager.h"

namespace game {

using namespace engine;

void MenuController::ShopTrigger(std::string shopName, bool staying) {
    if (!staying) {
        if (shopEnterParent) shopEnterParent->SetActive(false);
        return;
    }
    shopEnterSceneName = shopName;
    if (shopEnterParent) {
        if (auto* w = shopEnterParent->GetComponent<Widget>()) w->alpha = 0;
        TheManager::AlphaTweener(shopEnterParent.get());
        shopEnterParent->SetActive(true);
    }
    if (shopEnterPivot) TheManager::PositionTweener(shopEnterPivot.get());
    if (shopName == "TuningShop") {
        if (shopTitleLabel) shopTitleLabel->text = "TUNING SHOP";
        if (shopInfoLabel) shopInfoLabel->text = "Enter to install better car parts.";
    } else if (shopName == "CarShop") {
        if (shopTitleLabel) shopTitleLabel->text = "CAR SHOP";
        if (shopInfoLabel) shopInfoLabel->text = "Enter to buy a new car.";
    }
}

void MenuController::ShopEnterButton() {
    if (leaving_ || shopEnterSceneName.empty()) return;
    leaving_ = true;
    SaveCurrentValues();
    SaveGame();
    if (faderpanel) faderpanel->SetActive(true);
    StartRoutine(LeaveForShop(shopEnterSceneName), "LeaveForShop");
}

Routine MenuController::LeaveForShop(std::string shopName) {
    co_await WaitRealSeconds(0.3);
    Time::timeScale = 1;
    // The loading screen knows the shops: it opens the garage on the shop's menu.
    SessionServices::OpenThroughLoader(shopName);
}

void MenuController::LockedMapInfo(std::string mapName) {
    if (mapName == "PORT" || mapName == "COUNTRYSIDE") {
        if (lockedMapInfoLabel)
            lockedMapInfoLabel->text = "  New maps are coming soon! Wait for the next update!";
    } else if (mapName == "BUY A CAR") {
        if (lockedMapInfoLabel)
            lockedMapInfoLabel->text =
                "  You need to buy a car to explore the rest of the world! Complete the "
                "available challenges and drive to the CAR SHOP. Remember, you are "
                "driving your TEST car right now!";
    }
    if (lockedMapTitleLabel) lockedMapTitleLabel->text = mapName;
    if (lockedMapInfoParent) {
        TheManager::AlphaTweener(lockedMapInfoParent.get());
        lockedMapInfoParent->SetActive(true);
    }
}

void MenuController::DisableLockedMapInfo() {
    if (lockedMapInfoParent) lockedMapInfoParent->SetActive(false);
}

} // namespace game
