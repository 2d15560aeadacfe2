/*
 * Tells whether the device has a network by going through its interfaces, unless a simulated
 * answer has been set, which then comes first.
 */
#include "engine/platform/Network.h"

#include <optional>

#include <ifaddrs.h>
#include <net/if.h>

namespace Engine::Network {
namespace {

std::optional<bool> s_Simulated;

bool LeadsOutside(const ifaddrs& entry) {
    // An interface can be listed without an address, so the pointer is tested before the family is
    // read.
    const bool hasAddress =
        entry.ifa_addr && (entry.ifa_addr->sa_family == AF_INET || entry.ifa_addr->sa_family == AF_INET6);
    return hasAddress && (entry.ifa_flags & IFF_RUNNING) && !(entry.ifa_flags & IFF_LOOPBACK);
}

}  // namespace

bool IsReachable() {
    if (s_Simulated) return *s_Simulated;
    ifaddrs* entries = nullptr;
    if (getifaddrs(&entries) != 0) return false;
    bool reachable = false;
    for (const ifaddrs* entry = entries; entry; entry = entry->ifa_next) reachable = reachable || LeadsOutside(*entry);
    // `getifaddrs` allocates the list, so it is freed only after the last entry has been read.
    freeifaddrs(entries);
    return reachable;
}

void SimulateReachability(bool reachable) {
    s_Simulated = reachable;
}

}  // namespace Engine::Network
