/*
 * Declares the leaderboard's registration entry point without pulling in the registry's header.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Kestrune::Leaderboard {

void Register(Engine::Registry& registry);

}  // namespace Kestrune::Leaderboard
