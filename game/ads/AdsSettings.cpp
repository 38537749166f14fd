// The settings file is the player's: every problem is reported, none stops the game.
#include "game/ads/AdsSettings.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace game {

void AdsSettings::LoadFile(const std::string& path, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false, true);
    if (!in || doc.is_discarded() || !doc.is_object()) {
        error = path + ": not a JSON object; the ad settings keep their defaults";
        return;
    }
    struct Entry {
        const char* member;
        std::string* value;
    };
    std::string read[3] = {remoteConfigURL, storeURL, crossPromoURL};
    const Entry entries[] = {
        {"remoteConfigUrl", &read[0]}, {"storeUrl", &read[1]}, {"crossPromoUrl", &read[2]}};
    for (const Entry& e : entries) {
        auto it = doc.find(e.member);
        if (it == doc.end()) continue;
        if (!it->is_string()) {
            error = path + ": \"" + e.member + "\" is not a string; the ad settings keep their defaults";
            return;
        }
        *e.value = it->get<std::string>();
    }
    remoteConfigURL = read[0];
    storeURL = read[1];
    crossPromoURL = read[2];
}

} // namespace game
