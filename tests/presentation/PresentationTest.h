#pragma once

#include "engine/core/Errors.h"
#include "foundation/Register.h"
#include "presentation/Register.h"
#include "support/EngineTest.h"

namespace Testing {

class PresentationTest : public EngineTest {
protected:
    PresentationTest() : EngineTest({Kestrune::Foundation::Register, Kestrune::Presentation::Register}) {}
};

/// Matches a vector to within a thousandth of a unit.
MATCHER_P(IsNear, expected, "") {
    *result_listener << "whose x and y are " << arg.x << " and " << arg.y;
    return glm::distance(arg, expected) < 1e-3f;
}

}  // namespace Testing
