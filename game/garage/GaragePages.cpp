// The settings file is the player's: a problem is reported, none stops the game.
#include "game/garage/GaragePages.h"

#include "engine/os/SettingsFile.h"

namespace game {

void GaragePages::LoadFile(const std::string& path, std::string& error) {
    const engine::SettingsString fields[] = {
        {"facebookUrl", &facebookURL}, {"twitterUrl", &twitterURL}, {"instagramUrl", &instagramURL},
        {"youtubeUrl", &youtubeURL},   {"websiteUrl", &websiteURL}, {"privacyPolicyUrl", &privacyPolicyURL}};
    engine::ReadSettingsStrings(path, fields, "the garage's page addresses stay as they were", error);
}

void GaragePages::Reset() {
    for (auto* s : {&facebookURL, &twitterURL, &instagramURL, &youtubeURL, &websiteURL, &privacyPolicyURL})
        s->clear();
}

} // namespace game
