#pragma once

#include <cstdint>

namespace Kestrune::Templates::Core {

/// Where the player is in a game. The managers have entry operations for some; a game enters the others through
/// `BaseGameManager::ChangeState`.
enum class State : std::int32_t {
    MENU,
    INGAME,
    WIN,
    LOSE,
    UNLOCK,
    SKIN,
    SETTINGS,
    CHEST_ROOM,
    MEMORY_META,
    MYSTERY_BOX,
    END_LEVEL,
    BOSS_FIGHT,
    UPGRADE,
    PAUSE,
    TUTORIAL,
    SHOP,
};

}  // namespace Kestrune::Templates::Core
