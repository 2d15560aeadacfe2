/*
 * Enters the engine's own parts in the registry: first a loader for text files, then each
 * subsystem through a registration function of its own.
 */
#include "engine/Register.h"

#include "engine/animation/Animator.h"
#include "engine/app/Registry.h"
#include "engine/audio/Register.h"
#include "engine/input/Register.h"
#include "engine/physics2d/Register.h"
#include "engine/physics3d/Register.h"
#include "engine/platform/Register.h"
#include "engine/render/Register.h"
#include "engine/text/Register.h"
#include "engine/tween/Register.h"
#include "engine/ui/Register.h"

namespace Engine {

void Register(Registry& registry) {
    // One asset type serves all three extensions. The content is passed on as it was read, with
    // the file's name; nothing is parsed here, not even .json.
    registry.AddLoader<TextAsset>({".txt", ".csv", ".json"}, [](const AssetFile& file) {
        return std::make_unique<TextAsset>(file.Read(), file.name);
    });
    RegisterInput(registry);
    RegisterPlatform(registry);
    RegisterTweens(registry);
    Animator::Register(registry);
    RegisterPhysics2D(registry);
    RegisterPhysics3D(registry);
    RegisterRender(registry);
    RegisterAudio(registry);
    RegisterText(registry);
    RegisterUI(registry);
}

}  // namespace Engine
