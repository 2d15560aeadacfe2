/*
 * Gives the demos their two lists: the register functions of the modules they build on, and the
 * scene names found on disk. The first is fixed in code, while the second is read from the install
 * folder at each call, so a new scene file needs no entry here.
 */
#include "debug/demos/Register.h"

#include <algorithm>
#include <filesystem>

#include "controls/Register.h"
#include "debug/demos/audio/Register.h"
#include "debug/demos/feedback/Register.h"
#include "debug/demos/geometry/Register.h"
#include "debug/demos/input/Register.h"
#include "debug/demos/leaderboard/Register.h"
#include "debug/demos/levelbuilder/Register.h"
#include "debug/demos/palette/Register.h"
#include "debug/demos/pooling/Register.h"
#include "debug/demos/shop/Register.h"
#include "engine/app/Application.h"
#include "foundation/Register.h"
#include "mobile/Register.h"
#include "presentation/Register.h"
#include "procedural/Register.h"
#include "sdk/Register.h"
#include "templates/Register.h"
#include "widgets/Register.h"

namespace Kestrune::Demos {

std::vector<Engine::RegisterFunction> Modules() {
    // These are the functions themselves; building the list registers nothing.
    return {
        // The toolkit.
        Sdk::Register,
        Foundation::Register,
        Presentation::Register,
        MobileToolkit::Register,
        Widgets::Register,
        Controls::Register,
        Templates::Register,
        Procedural::Register,
        // The demos.
        Audio::Demo::Register,
        Widgets::Demo::Register,
        Controls::Demo::Register,
        RegisterProceduralDemos,
        Shop::Demo::Register,
        Leaderboard::Demo::Register,
        LevelBuilder::Demo::Register,
        Pooling::Demo::Register,
        ColorPalette::Demo::Register,
    };
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    // With an error code, a folder that cannot be opened yields an empty list instead of an
    // exception.
    std::error_code missing;
    for (const auto& entry :
         std::filesystem::directory_iterator(Engine::Application::InstallFolder() / "assets/demos", missing)) {
        // The match is case-sensitive and stays in this one folder: "shop.json" gives "shop", but
        // "shop.JSON" is passed over.
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem());
    }
    // A directory is read in no specified order.
    std::ranges::sort(names);
    return names;
}

}  // namespace Kestrune::Demos
