#pragma once

#include <string>
#include <vector>

#include "presentation/localization/LocalizedComponent.h"

namespace Engine {
class Text;
}

namespace Kestrune::Localization {

/// Keeps the `Text` on its object in the active language, from its start on.
///
///     "LocalizedText": {"m_TextID": "UI/Game/Level", "m_Variables": ["X", "1"], "m_Case": "UpperCase"}
class LocalizedText : public LocalizedComponent {
public:
    static void Describe(Engine::Fields<LocalizedText>& fields);

    /// A change shows at the next refresh.
    const std::string& TextID() const { return m_TextID; }
    void SetTextID(std::string id) { m_TextID = std::move(id); }
    const std::vector<std::string>& Variables() const { return m_Variables; }
    void SetVariables(std::vector<std::string> variables) { m_Variables = std::move(variables); }
    LocalizationEngine::Case Case() const { return m_Case; }
    void SetCase(LocalizationEngine::Case casing) { m_Case = casing; }

    /// Sets the text, and rebuilds the nearest layout group so that sizes follow at once.
    void RefreshText();
    /// The same, unless that was done in this language already.
    void RefreshTextIfNeeded();

private:
    void OnCreate() override;
    void OnStart() override { RefreshTextIfNeeded(); }

    std::string m_TextID;
    std::vector<std::string> m_Variables;
    LocalizationEngine::Case m_Case = LocalizationEngine::Case::Keep;
    Engine::Ref<Engine::Text> m_Text;
};

}  // namespace Kestrune::Localization
