#pragma once

#include <algorithm>
#include <string>
#include <typeinfo>

#include "engine/app/Registry.h"
#include "engine/scene/Scene.h"

namespace Kestrune::Core {

/// Base of an attribute by which a game tells a module of the toolkit which registered enum to use. `Attribute` names
/// the `DEMO_MODULE` whose enum stands in when the game marks none.
template <class Attribute>
struct EnumAttribute {
    static constexpr const char* RUNNER_MODULE = "Kestrune.Templates.Runner";
    static constexpr const char* GAME_MODULE = "";

    /// To pass to `Registry::Add`.
    template <class Enum>
    static Attribute On(std::string module = GAME_MODULE) {
        return {{&typeid(Enum), std::move(module)}};
    }

    /// The first marked enum of the runner (only in the runner's demo scene), else of the game, else of the demo.
    /// Null when there is none.
    static const std::type_info* FindMarkedEnum() {
        const auto marked = Engine::Registry::Current().All<Attribute>();
        const bool inRunnerDemo = Engine::Scene::Name().find("DEMO_RunnerTemplate") != std::string::npos;
        for (const char* wanted : {inRunnerDemo ? RUNNER_MODULE : GAME_MODULE, GAME_MODULE, Attribute::DEMO_MODULE}) {
            const auto found = std::ranges::find(marked, wanted, &EnumAttribute::module);
            if (found != marked.end()) return found->type;
        }
        return nullptr;
    }

    const std::type_info* type;
    std::string module;
};

}  // namespace Kestrune::Core
