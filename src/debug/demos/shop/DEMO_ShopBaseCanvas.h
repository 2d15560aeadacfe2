#pragma once

#include "templates/core/BaseCanvas.h"

namespace Kestrune::Shop::Demo {

/// A screen that comes and goes at once.
class DEMO_ShopBaseCanvas : public Templates::Core::BaseCanvas {};

}  // namespace Kestrune::Shop::Demo
