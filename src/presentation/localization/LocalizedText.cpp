/*
 * Fills a text component from the localization engine, at start and whenever the active language
 * changes.
 */
#include "presentation/localization/LocalizedText.h"

#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace Kestrune::Localization {

void LocalizedText::Describe(Engine::Fields<LocalizedText>& fields) {
    fields.Add("m_TextID", &LocalizedText::m_TextID);
    fields.Add("m_Variables", &LocalizedText::m_Variables);
    fields.Add("m_Case", &LocalizedText::m_Case);
}

void LocalizedText::OnCreate() {
    LocalizationEngine::OnLanguageChanged.Subscribe(this, &LocalizedText::RefreshTextIfNeeded);
}

void LocalizedText::RefreshText() {
    // Looked up on demand, because the first refresh can come from the start, a language change or
    // `Localize`.
    if (!m_Text) m_Text = GetComponent<Engine::Text>();
    m_Text->SetText(LocalizationEngine::GetText(m_TextID, m_Case, m_Variables));
    if (Debug::IsDebugBuild() && m_Text->GetText() == LocalizationEngine::LOCALIZATION_ERROR) {
        Debug::LogWarningCat("[Localization] ", Object().Path(), " has a localization error.");
    }
    if (const auto group = GetComponentInParent<Engine::LayoutGroup>()) {
        Engine::Layout::RebuildNow(group->GetRectTransform());
    }
}

void LocalizedText::RefreshTextIfNeeded() {
    // The noted language begins empty, which differs from every language, so the first call
    // refreshes. Raising the event again for the same language then changes nothing.
    if (AdoptActiveLanguage()) RefreshText();
}

}  // namespace Kestrune::Localization
