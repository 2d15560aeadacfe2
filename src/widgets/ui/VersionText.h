#pragma once

#include "engine/app/Application.h"
#include "engine/ui/Text.h"

namespace Kestrune::Widgets {

/// Shows the program's version in the text of its object.
class VersionText : public Engine::Component {
private:
    void OnStart() override { GetComponent<Engine::Text>()->SetText("V " + Engine::Application::Version()); }
};

}  // namespace Kestrune::Widgets
