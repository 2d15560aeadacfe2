#pragma once

#include "engine/ui/Graphic.h"

namespace Kestrune::Widgets {

/// Makes its whole rectangle catch pointers without drawing anything.
class NonDrawingGraphic final : public Engine::Graphic {
private:
    void PopulateMesh(Engine::UIMesh&) override {}
};

}  // namespace Kestrune::Widgets
