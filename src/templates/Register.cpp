/*
 * Registers the game template's parts and lists the modules a game needs. `Register` runs its
 * calls at once, with the core ahead of the features built on it. `Modules` calls nothing: it
 * returns the functions, and their order in the list is the order the caller should keep.
 */
#include "templates/Register.h"

#include "controls/Register.h"
#include "foundation/Register.h"
#include "mobile/Register.h"
#include "presentation/Register.h"
#include "sdk/Register.h"
#include "templates/core/Register.h"
#include "templates/leaderboard/Register.h"
#include "templates/levelbuilder/Register.h"
#include "templates/shop/Register.h"
#include "templates/skins/Register.h"
#include "templates/wheel/Register.h"
#include "widgets/Register.h"

namespace Kestrune::Templates {

void Register(Engine::Registry& registry) {
    Core::Register(registry);
    Skins::Register(registry);
    Shop::Register(registry);
    FortuneWheel::Register(registry);
    Leaderboard::Register(registry);
    LevelBuilder::Register(registry);
}

std::vector<Engine::RegisterFunction> Modules() {
    return {Sdk::Register,
            Foundation::Register,
            Presentation::Register,
            MobileToolkit::Register,
            Widgets::Register,
            Controls::Register,
            Register};
}

}  // namespace Kestrune::Templates
