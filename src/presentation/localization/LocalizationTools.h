#pragma once

#include <string>
#include <vector>

#include "presentation/localization/LocalizationEngine.h"

namespace Engine {
class Text;
}

namespace Kestrune::Localization::LocalizationTools {

/// Shows that text now, and keeps it in the active language through a `LocalizedText` on the same object.
///
///     Localize(m_LevelText, "UI/Game/Level", LocalizationEngine::Case::Keep, {"X", std::to_string(level)});
void Localize(Engine::Ref<Engine::Text> text, std::string textID,
              LocalizationEngine::Case casing = LocalizationEngine::Case::Keep,
              std::vector<std::string> variables = {});

}  // namespace Kestrune::Localization::LocalizationTools
