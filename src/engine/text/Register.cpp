/*
 * Hands the registry a loader for font files, the names of the alignments and the trimming of the
 * glyph cache.
 */
#include "engine/text/Register.h"

#include "engine/app/Registry.h"
#include "engine/text/Alignment.h"
#include "engine/text/GlyphCache.h"

namespace Engine {

void RegisterText(Registry& registry) {
    registry.AddLoader<Font>({".ttf", ".otf", ".ttc"},
                             [](const AssetFile& file) { return std::make_unique<Font>(file.path); });
    registry.AddEnum<Alignment>(
        {"TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom", "BottomRight"});
    // Trimming may void entries in use, so it waits for the frame's end.
    registry.AddSystem(Phase::FrameEnd, GlyphCache::Trim);
}

}  // namespace Engine
