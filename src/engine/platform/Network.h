#pragma once

namespace Engine::Network {

/// Whether any interface besides the loopback is up and has an address. It sends nothing.
bool IsReachable();

/// Makes `IsReachable` give this answer, whatever the machine: false is a phone in airplane mode.
void SimulateReachability(bool reachable);

}  // namespace Engine::Network
