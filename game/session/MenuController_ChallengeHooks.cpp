// What the challenges call in the pause screen until it lands: the market is the pause screen's OpenMarket.
#include "engine/core/Log.h"
#include "game/session/MenuController.h"

namespace game {

void MenuController::OpenMarket() { // filled by the pause work
    engine::Log::Info("ride: the market opens from the pause screen");
}

} // namespace game
