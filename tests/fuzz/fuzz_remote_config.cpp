// Feeds arbitrary bytes to the remote configuration reader: it must answer (ok or not) for anything
// the network could send, never throw or crash, and a document it accepts keeps the failure values
// for members it could not read.
#include "game/ads/config/RemoteConfig.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    game::RemoteConfigRead read = game::ReadRemoteConfig(text);
    if (!read.ok && (read.config.adid != 1 || read.config.adtime != 20 || read.config.blackFridayGP != 0))
        std::abort(); // an unreadable document must leave the failure values
    int32_t value = 0;
    game::ParseDecimalInt32(text, value);
    return 0;
}
