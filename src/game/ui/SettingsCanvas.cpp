/*
 * Fills the settings screen and passes its clicks on: closing goes out as a static event, and the
 * privacy button instantiates an object of its own. The sliding comes from the base class, whose
 * SlideIn calls the virtual Show, so the items are laid out afresh at each opening.
 */
#include "game/ui/SettingsCanvas.h"

#include "engine/app/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/SettingsItem.h"
#include "presentation/localization/LocalizationTools.h"

namespace tarnwick::ZUB::UI {

using namespace Engine;
using namespace Kestrune::Localization;

void SettingsCanvas::Describe(Fields<SettingsCanvas>& fields) {
    // Without this the base's container field would be missing from the description.
    fields.Inherit<SlidingCanvas>();
    fields.Add("m_VersionText", &SettingsCanvas::m_VersionText);
    fields.Add("m_CloseButton", &SettingsCanvas::m_CloseButton);
    fields.Add("m_GDPRButton", &SettingsCanvas::m_GDPRButton);
    fields.Add("m_SettingsItems", &SettingsCanvas::m_SettingsItems);
    fields.Add("m_CustomizePrivacyPolicy", &SettingsCanvas::m_CustomizePrivacyPolicy);
}

void SettingsCanvas::OnCreate() {
    m_CloseButton->OnClick.Subscribe(this, [] { OnCloseIntent.Raise(); });
    m_GDPRButton->OnClick.Subscribe(this, &SettingsCanvas::ChangeGDPR);
    LocalizationTools::Localize(m_VersionText, VERSION_TEXT_ID, LocalizationEngine::Case::Keep,
                                {"X.Y", Application::Version()});
}

void SettingsCanvas::Show() {
    // The base call switches the container on first, so the layouts below are rebuilt inside an
    // active panel.
    SlidingCanvas::Show();
    for (const Ref<SettingsItem>& item : m_SettingsItems) item->ForceLayoutRefresh();
}

void SettingsCanvas::ChangeGDPR() {
    Instantiate(m_CustomizePrivacyPolicy);
}

}  // namespace tarnwick::ZUB::UI
