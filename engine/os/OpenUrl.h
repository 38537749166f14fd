// Opens a web address in the desktop's browser: only http and https, through xdg-open run directly
// (no shell) with the address as its one argument.
#pragma once

#include <functional>
#include <string>

namespace engine {

class OpenUrl {
public:
    // True when the address was handed to the browser. An empty address does nothing (false, no log);
    // any other refused address is logged.
    static bool Open(const std::string& url);
    static bool IsWebAddress(const std::string& url);
    // Tests put a recorder in place of xdg-open; an empty function restores it.
    static void SetLauncher(std::function<bool(const std::string&)> launcher);
};

} // namespace engine
