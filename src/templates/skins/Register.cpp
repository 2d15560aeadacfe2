/*
 * Makes the skin types known to the engine's registry. The abstract bases are left out, since no
 * object of them can be made.
 */
#include "templates/skins/Register.h"

#include "engine/app/Registry.h"
#include "templates/skins/Skin.h"
#include "templates/skins/SkinChestRoomReward.h"
#include "templates/skins/SkinManager.h"

namespace Kestrune::Skins {

void Register(Engine::Registry& registry) {
    using enum SkinUnlockMethod;
    // A new unlock method needs its name in this table too.
    registry.AddEnum<SkinUnlockMethod>(
        {{"ByDefault", ByDefault}, {"Shop", Shop}, {"ChestRoom", ChestRoom}, {"MysteryBox", MysteryBox}});
    registry.AddAsset<Skin>();
    registry.AddAsset<SkinChestRoomReward>();
    registry.AddComponent<SkinManager>();
}

}  // namespace Kestrune::Skins
