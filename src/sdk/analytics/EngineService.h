#pragma once

#include "sdk/Journal.h"

/// Stands in for the runtime's own analytics service, which has no consent switch.
namespace Sdk::EngineService {

inline void CustomEvent(const std::string& name, const Parameters& data = {}) {
    Journal::Record("engine", "event", {{"name", name}}, data);
}

}  // namespace Sdk::EngineService
