/*
 * Types the level template's record as a runner's, and adds no data to it.
 */
#pragma once

#include "templates/core/level/BaseData_Level.h"

namespace Kestrune::Templates::Runner {

class BaseData_Runner : public Level::BaseData_Level {
public:
    static BaseData_Runner& Instance() { return InstanceAs<BaseData_Runner>(); }
};

}  // namespace Kestrune::Templates::Runner
