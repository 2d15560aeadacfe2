#pragma once

namespace Kestrune::Audio::Demo {

/// The sounds of all demos. A "Solo" event has one clip, and a "Multi" event picks among several.
enum class DEMO_AudioEvents { None, Solo_OneShot, Solo_Loop, Multi_OneShot, Multi_Loop, AmbienceMusic, Coin, Tick };

}  // namespace Kestrune::Audio::Demo
