#pragma once

#include "templates/core/level/BaseDataManager_Level.h"
#include "templates/core/runner/BaseData_Runner.h"

namespace Kestrune::Templates::Runner {

/// The data manager of a game whose record is a `BaseData_Runner`.
class BaseDataManager_Runner : public Level::BaseDataManager_Level {
public:
    static Engine::Ref<BaseDataManager_Runner> Instance() {
        return BaseDataManager::Instance().As<BaseDataManager_Runner>();
    }

    BaseData_Runner& Data() const { return BaseData_Runner::Instance(); }
};

}  // namespace Kestrune::Templates::Runner
