// Whether the desktop can reach a network: some interface other than the loopback is up, running and
// has an address. It says nothing of any one server; it is what a prompt asks before offering a page.
#pragma once

namespace engine {

class Network {
public:
    static bool Reachable();
};

} // namespace engine
