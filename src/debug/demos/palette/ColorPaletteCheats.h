#pragma once

#include "presentation/palette/ColorPaletteManager.h"

namespace Kestrune::ColorPalette::Cheats::ColorPaletteCheats {

/// For code and controls to call; the cheat menu does not list it.
inline void ChangeColorPalette(Engine::Ref<ColorPaletteData> data) {
    if (ColorPaletteManager::IsCreated(true)) return ColorPaletteManager::Instance()->LoadColorPalette(data);
    Debug::LogWarning(
        "[Color Palette] Trying to use Color Palette but no Color Palette Manager is present in the scene");
}

}  // namespace Kestrune::ColorPalette::Cheats::ColorPaletteCheats
