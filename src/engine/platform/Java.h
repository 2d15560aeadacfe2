#pragma once

#include <string>

#include "engine/platform/JavaClass.h"

namespace Engine {
class Registry;
}

/// The Java bridge. Its classes live in this process (see `JavaClassDefinition`), so code written for a phone runs
/// here.
///
/// The runtime itself gives the player class and "android.content.Context". The activity answers
/// "getApplicationContext" and "getSystemService", whose one service is the vibrator.
namespace Engine::Java {

/// The runtime's own class, whose static field `CURRENT_ACTIVITY` holds the activity.
inline constexpr const char* PLAYER_CLASS = "io.kestrune.engine.Player";
inline constexpr const char* CURRENT_ACTIVITY = "currentActivity";

/// How the Java side answers: at the start of the next frame, the method that `Registry::AddMethod` has named so is
/// called with `text` on the components of the object of that name. A message that nobody receives gives a warning.
void PostMessage(std::string objectName, std::string method, std::string text);

void Register(Registry& registry);

}  // namespace Engine::Java
