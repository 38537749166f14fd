// Parsing without exceptions: a bad document is an answer, not an error path.
#include "game/ads/config/RemoteConfig.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace game {

// Turns the configuration text into five numbers plus a list of problems, without throwing on
// malformed input. ReadRemoteConfig first settles whether the text is a JSON object at all, then
// takes each member by itself through ParseDecimalInt32, so one bad member does not spoil the
// others.
bool ParseDecimalInt32(std::string_view text, int32_t& out) {
    if (text.empty()) return false;
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (*begin == '-' && text.size() == 1) return false;
    int32_t value = 0;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // Both checks are needed: ec catches text with no digits and values beyond 32 bits, while ptr
    // catches a tail, as in "12a". out is written only on success.
    if (ec != std::errc() || ptr != end) return false;
    out = value;
    return true;
}

RemoteConfigRead ReadRemoteConfig(std::string_view text) {
    RemoteConfigRead read;
    // The last argument turns exceptions off; a syntax error then yields a discarded value, which
    // must be tested before any other use.
    nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) {
        read.problems.push_back("the remote configuration is not JSON");
        return read;
    }
    if (!doc.is_object()) {
        read.problems.push_back("the remote configuration is not a JSON object");
        return read;
    }
    read.ok = true;
    // A default-constructed config supplies the failure values, so they are defined in one place,
    // the struct.
    const RemoteConfig failed;
    struct Member {
        const char* name;
        int32_t RemoteConfig::*field;
    };
    static constexpr Member members[] = {{"blackFridayGP", &RemoteConfig::blackFridayGP},
                                         {"crosspromoGP", &RemoteConfig::crosspromoGP},
                                         {"crosspromoAS", &RemoteConfig::crosspromoAppstore},
                                         {"adid", &RemoteConfig::adid},
                                         {"adtime", &RemoteConfig::adtime}};
    for (const Member& m : members) {
        auto it = doc.find(m.name);
        if (it == doc.end()) {
            // Absent and malformed differ: without "adtime" the field is 0, but with the bare
            // number 30 instead of "30" it stays 20 and a problem is logged.
            read.config.*m.field = 0;
            continue;
        }
        int32_t value = 0;
        // is_string must come first, because get_ref throws on a value of another type.
        if (it->is_string() && ParseDecimalInt32(it->get_ref<const std::string&>(), value)) {
            read.config.*m.field = value;
        } else {
            read.config.*m.field = failed.*m.field;
            read.problems.push_back(std::string("the remote configuration's \"") + m.name +
                                    "\" is not a whole number in a string; it stays " +
                                    std::to_string(failed.*m.field));
        }
    }
    return read;
}

} // namespace game
