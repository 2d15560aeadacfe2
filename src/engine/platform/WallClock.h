#pragma once

#include <chrono>

namespace Engine {

/// A reading of the local clock, without a time zone.
using DateTime = std::chrono::local_time<std::chrono::microseconds>;

/// The date and time where the player is. In a headless run it moves with the frame clock from its first reading on,
/// so that a minute of stepped frames is a minute here too.
DateTime LocalNow();

}  // namespace Engine
