#pragma once

#include "engine/scene/Component.h"

namespace Kestrune::LevelBuilder {

/// A series of cases for a person to look through, by hand or at a steady pace.
class BaseTesting : public Engine::Component {
public:
    virtual void StartTest() = 0;
    virtual void StopTest() = 0;
    virtual void NextTest() = 0;
    virtual void PreviousTest() = 0;
    virtual void ResetTest() = 0;
};

}  // namespace Kestrune::LevelBuilder
