#pragma once

namespace Engine {

class Registry;

/// Fonts, and the upkeep of the glyph cache.
void RegisterText(Registry& registry);

}  // namespace Engine
