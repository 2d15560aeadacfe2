#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"
#include "presentation/palette/ColorPaletteData.h"

namespace Engine {
class Graphic;
class Text;
}  // namespace Engine

namespace Kestrune::ColorPalette::Demo {

/// Shows a palette's name and some of its colours, and loads it when the toggle on its object is switched on.
class PaletteChoice final : public Engine::Component {
public:
    static void Describe(Engine::Fields<PaletteChoice>& fields);

private:
    void OnCreate() override;

    Engine::Ref<ColorPaletteData> m_Palette;
    Engine::Ref<Engine::Text> m_Name;
    std::map<std::string, Engine::Ref<Engine::Graphic>> m_Swatches;  ///< By colour id.
};

}  // namespace Kestrune::ColorPalette::Demo
