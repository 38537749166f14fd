// The remote configuration document: a JSON object whose members are strings holding whole decimal
// numbers. The document comes from the network, so anything else is reported, never trusted.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct RemoteConfig {
    int32_t blackFridayGP = 0;
    int32_t crosspromoGP = 0;
    int32_t crosspromoAppstore = 0; // the document's "crosspromoAS"
    int32_t adid = 1;
    int32_t adtime = 20;
};

struct RemoteConfigRead {
    bool ok = false;                   // the text was a JSON object (members may still have been bad)
    RemoteConfig config;               // the failure values when not ok
    std::vector<std::string> problems; // one line for the log per fault found
};

// Missing members read as 0; a member that is not a string of a whole decimal 32-bit number keeps the
// value a failed fetch gives it; members of other names are ignored.
RemoteConfigRead ReadRemoteConfig(std::string_view text);
// "42", "-7": the whole text, optional minus, digits only, inside 32 bits.
bool ParseDecimalInt32(std::string_view text, int32_t& out);

} // namespace game
