// The settings file is the player's: a problem is reported, none stops the game.
#include "game/garage/GaragePages.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace game {

void GaragePages::LoadFile(const std::string& path, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false, true);
    if (!in || doc.is_discarded() || !doc.is_object()) {
        error = path + ": not a JSON object; the garage's page addresses stay empty";
        return;
    }
    struct Entry {
        const char* member;
        std::string* value;
    };
    const Entry entries[] = {{"facebookUrl", &facebookURL},   {"twitterUrl", &twitterURL},
                             {"instagramUrl", &instagramURL}, {"youtubeUrl", &youtubeURL},
                             {"websiteUrl", &websiteURL},     {"privacyPolicyUrl", &privacyPolicyURL}};
    std::string read[std::size(entries)];
    for (size_t i = 0; i < std::size(entries); ++i) {
        read[i] = *entries[i].value;
        auto it = doc.find(entries[i].member);
        if (it == doc.end()) continue;
        if (!it->is_string()) {
            error = path + ": \"" + entries[i].member +
                    "\" is not a string; the garage's page addresses stay as they were";
            return;
        }
        read[i] = it->get<std::string>();
    }
    for (size_t i = 0; i < std::size(entries); ++i)
        *entries[i].value = read[i];
}

void GaragePages::Reset() {
    for (auto* s : {&facebookURL, &twitterURL, &instagramURL, &youtubeURL, &websiteURL, &privacyPolicyURL})
        s->clear();
}

} // namespace game
