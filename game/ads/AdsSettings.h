// The addresses the ad module uses, from configuration only: the remote configuration document, the
// game's store page and the cross-promotion page. All empty by default: a default game makes no
// request and opens nothing.
#pragma once

#include <string>

namespace game {

struct AdsSettings {
    static inline std::string remoteConfigURL;
    static inline std::string storeURL;
    static inline std::string crossPromoURL;
    static inline double remoteConfigTimeoutSeconds = 10;

    static constexpr const char* kSettingsFile = "settings.json";
    // Reads {"remoteConfigUrl": ..., "storeUrl": ..., "crossPromoUrl": ...} (each optional; other
    // members are ignored). A missing file is fine; a file that cannot be read sets `error` and changes
    // nothing.
    static void LoadFile(const std::string& path, std::string& error);
};

} // namespace game
