#pragma once

#include "engine/platform/Preferences.h"
#include "game/Register.h"
#include "game/data/DataManager.h"
#include "support/EngineTest.h"

namespace Testing {

/// The game's modules, without the mobile services running.
class GameTest : public EngineTest {
protected:
    GameTest() : EngineTest(tarnwick::ZUB::Modules()) {}

    /// Loads the game scene, and so the save, and lets it start.
    void EnterGame() {
        Engine::Scene::Load("scenes/Game");
        Step();
    }

    static tarnwick::ZUB::Data::PlayerData& Player() { return tarnwick::ZUB::Data::DataManager::PlayerData(); }
};

}  // namespace Testing
