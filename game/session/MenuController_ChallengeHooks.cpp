// What the challenges call in the scoring and the pause screen, until those land: the drift under way is
// ended by the scoring's FinishedScore, the market is the pause screen's OpenMarket.
#include "engine/core/Log.h"
#include "game/session/MenuController.h"

namespace game {

void MenuController::ShowRewardedVideo() {} // filled by the ad rewards work
void MenuController::DoubleCashAD() {}      // filled by the ad rewards work

void MenuController::OpenMarket() { // filled by the pause work
    engine::Log::Info("ride: the market opens from the pause screen");
}

} // namespace game
