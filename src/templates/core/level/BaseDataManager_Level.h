#pragma once

#include "templates/core/BaseDataManager.h"
#include "templates/core/level/BaseData_Level.h"

namespace Kestrune::Templates::Level {

/// The data manager of a game whose record is a `BaseData_Level`.
class BaseDataManager_Level : public Core::BaseDataManager {
public:
    static Engine::Ref<BaseDataManager_Level> Instance() {
        return BaseDataManager::Instance().As<BaseDataManager_Level>();
    }

    /// With the new level.
    Engine::Event<int> OnLevelChanged;

    BaseData_Level& Data() const { return BaseData_Level::Instance(); }
    /// Counted from 0.
    int CurrentLevel() const { return Data().Level; }
    void NextLevel() { ChangeLevel(1); }
    /// It does not stop at 0.
    void PreviousLevel() { ChangeLevel(-1); }

private:
    void ChangeLevel(int step) {
        Data().Level = Engine::TruncateToInt(static_cast<double>(CurrentLevel()) + step);
        OnLevelChanged.Raise(CurrentLevel());
    }
};

}  // namespace Kestrune::Templates::Level
