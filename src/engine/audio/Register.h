#pragma once

namespace Engine {

class Registry;

/// Clips, sources and mixers. Outside a headless run it also opens the sound device.
void RegisterAudio(Registry& registry);

}  // namespace Engine
