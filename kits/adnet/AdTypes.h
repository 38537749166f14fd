// What an ad client hands around: requests with string extras, errors, rewards and consent statuses.
#pragma once

#include <map>
#include <string>

namespace kits {

struct AdError {
    int code = 0;
    std::string message;
};

struct AdRequest {
    std::map<std::string, std::string> extras; // "npa" = "1" asks for non-personalised ads
};

struct AdReward {
    std::string type = "reward";
    int amount = 1;
};

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
const char* ConsentStatusName(ConsentStatus status);

// The consent request's parameters: the player is not under the age of consent.
struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
};

} // namespace kits
