#pragma once

#include "controls/hub/BaseGameController.h"

namespace Kestrune::Controls {

/// One event for each touch of the frame. A cancelled touch is a release.
class MobileGameController final : public BaseGameController {
public:
    void ManualUpdate() override;
};

}  // namespace Kestrune::Controls
