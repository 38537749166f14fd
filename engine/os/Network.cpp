// Reads the interfaces' list once per call; cheap enough for a prompt, not meant for every frame.
#include "engine/os/Network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace engine {

bool Network::Reachable() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* i = list; i && !up; i = i->ifa_next) {
        if (!i->ifa_addr || (i->ifa_flags & IFF_LOOPBACK)) continue;
        const int family = i->ifa_addr->sa_family;
        up = (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) &&
             (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(list);
    return up;
}

} // namespace engine
