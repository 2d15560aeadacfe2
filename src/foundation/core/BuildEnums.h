#pragma once

namespace Kestrune::Core::Commons {

enum class QOBBuildConfig { Release, Debug };

enum class QOBBuildPlatform { Editor, iOS, Android };

/// When a component does its work: every frame, after every frame, at each physics step, or only when called.
enum class UpdateType { Normal, Late, Fixed, Manual };

}  // namespace Kestrune::Core::Commons
