/*
 * Attaches a `LocalizedText` to a text, or reuses the one there, so that a repeated call replaces
 * its settings.
 */
#include "presentation/localization/LocalizationTools.h"

#include "engine/ui/Text.h"
#include "presentation/localization/LocalizedText.h"

namespace Kestrune::Localization::LocalizationTools {

void Localize(Engine::Ref<Engine::Text> text, std::string textID, LocalizationEngine::Case casing,
              std::vector<std::string> variables) {
    auto localized = text->GetComponent<LocalizedText>();
    if (!localized) localized = text->Object().AddComponent<LocalizedText>();
    localized->SetTextID(std::move(textID));
    localized->SetVariables(std::move(variables));
    localized->SetCase(casing);
    // The setters only store. `RefreshTextIfNeeded` would not do here, as it skips when the
    // language is unchanged.
    localized->RefreshText();
}

}  // namespace Kestrune::Localization::LocalizationTools
