// The addresses of the pages the garage opens: the game's social pages, its video channel, the maker's
// website and privacy policy. Configuration only (the player's settings file, beside "storeUrl");
// all empty by default, and a button whose page has no address is not shown.
#pragma once

#include <string>

namespace game {

struct GaragePages {
    static inline std::string facebookURL, twitterURL, instagramURL, youtubeURL, websiteURL, privacyPolicyURL;

    // Reads {"facebookUrl", "twitterUrl", "instagramUrl", "youtubeUrl", "websiteUrl", "privacyPolicyUrl"}
    // (each optional, other members ignored). A missing file is fine; a file that cannot be read, or a
    // member that is not a string, sets `error` and changes nothing.
    static void LoadFile(const std::string& path, std::string& error);
    static void Reset();
};

} // namespace game
