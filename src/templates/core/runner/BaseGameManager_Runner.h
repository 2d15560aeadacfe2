#pragma once

#include "templates/core/level/BaseGameManager_Level.h"

namespace Kestrune::Templates::Runner {

/// The game manager of a runner, whose levels end in a finale or a boss fight before they are won or lost.
class BaseGameManager_Runner : public Level::BaseGameManager_Level {
public:
    static Engine::Ref<BaseGameManager_Runner> Instance() {
        return BaseGameManager::Instance().As<BaseGameManager_Runner>();
    }

    void InEndLevel() { ChangeState(Core::State::END_LEVEL); }
    void EndLevel() { InEndLevel(); }
    void InBossFight() { ChangeState(Core::State::BOSS_FIGHT); }
    void BossFight() { InBossFight(); }

protected:
    BaseGameManager_Runner() = default;
};

}  // namespace Kestrune::Templates::Runner
