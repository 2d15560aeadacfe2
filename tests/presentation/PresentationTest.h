/*
 * Passes the Foundation and Presentation registration functions to the engine fixture, so derived
 * tests can use components from both.
 */
#pragma once

#include "engine/core/Errors.h"
#include "foundation/Register.h"
#include "presentation/Register.h"
#include "support/EngineTest.h"
#include "support/Vectors.h"

namespace Testing {

class PresentationTest : public EngineTest {
protected:
    PresentationTest() : EngineTest({Kestrune::Foundation::Register, Kestrune::Presentation::Register}) {}
};

}  // namespace Testing
