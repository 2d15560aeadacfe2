#pragma once

namespace Engine {
class Registry;
}

namespace Kestrune::Cheats {

/// The menu, its entries and the hiders. Any scene may then include the template "cheats/CheatMenu".
void Register(Engine::Registry& registry);

/// For a game that stands on the mobile services alone: the widgets, the controls and `Register`, and the patch
/// "cheats/InGame", which puts the menu into "scenes/Game". A program that never names this links none of them.
void RegisterInGame(Engine::Registry& registry);

}  // namespace Kestrune::Cheats
