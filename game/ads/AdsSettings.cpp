// The settings file is the player's: every problem is reported, none stops the game.
#include "game/ads/AdsSettings.h"

#include "engine/os/SettingsFile.h"

namespace game {

void AdsSettings::LoadFile(const std::string& path, std::string& error) {
    const engine::SettingsString fields[] = {
        {"remoteConfigUrl", &remoteConfigURL}, {"storeUrl", &storeURL}, {"crossPromoUrl", &crossPromoURL}};
    engine::ReadSettingsStrings(path, fields, "the ad settings keep their defaults", error);
}

} // namespace game
