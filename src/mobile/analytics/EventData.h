#pragma once

#include "sdk/Parameters.h"

namespace Kestrune::MobileToolkit::Analytics {

/// An event's parameters, in order: `{{"index", 3}, {"progression", "normal"}}`.
using EventData = Sdk::Parameters;

}  // namespace Kestrune::MobileToolkit::Analytics
