#include "mobile/consent/GDPRPanel.h"

#include "engine/assets/Assets.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "mobile/analytics/AnalyticsEvents.h"
#include "mobile/analytics/QZAnalytics.h"
#include "mobile/consent/ConsentTexts.h"
#include "mobile/consent/GDPR.h"
#include "presentation/tween/TweenPresets.h"

namespace Kestrune::MobileToolkit::GDPR {

void GDPRPanel::Describe(Engine::Fields<GDPRPanel>& fields) {
    fields.Add("m_GDPR_Panel", &GDPRPanel::m_GDPR_Panel);
    fields.Add("m_BTN_Agree", &GDPRPanel::m_BTN_Agree);
    fields.Add("m_BTN_AgreeMainImage", &GDPRPanel::m_BTN_AgreeMainImage);
    fields.Add("m_BTN_AgreeShadow", &GDPRPanel::m_BTN_AgreeShadow);
    fields.Add("m_BTN_Agree_Checkmark", &GDPRPanel::m_BTN_Agree_Checkmark);
    fields.Add("m_BTN_OK", &GDPRPanel::m_BTN_OK);
    fields.Add("m_BTN_OKShadow", &GDPRPanel::m_BTN_OKShadow);
    fields.Add("m_AgreeLayout", &GDPRPanel::m_AgreeLayout);
    fields.Add("m_TXT_Header", &GDPRPanel::m_TXT_Header);
    fields.Add("m_TXT_Body", &GDPRPanel::m_TXT_Body);
    fields.Add("m_TXT_Footer", &GDPRPanel::m_TXT_Footer);
    fields.Add("m_TXT_Play", &GDPRPanel::m_TXT_Play);
    fields.Add("m_TXT_Agree", &GDPRPanel::m_TXT_Agree);
}

void GDPRPanel::InstantiatePanel(ProjectType type) {
    Engine::Instantiate(Engine::Assets::LoadTemplate(type == ProjectType::VZero ? "GDPRPanel_V0" : "GDPRPanel_PROD"));
}

void GDPRPanel::OnCreate() {
    const ConsentTexts texts(ConsentTexts::FIRST_CONSENT);
    texts.Fill(m_TXT_Header, "header");
    texts.Fill(m_TXT_Body, "body");
    texts.Fill(m_TXT_Footer, "explanation");
    texts.Fill(m_TXT_Agree, "agree");
    texts.Fill(m_TXT_Play, "play");
    StartRoutine(Co_RebuildLayout());
    m_BTN_Agree->OnClick.Subscribe(this, &GDPRPanel::ToggleAgreement);
    m_BTN_OK->OnClick.Subscribe(this, &GDPRPanel::Accept);
}

void GDPRPanel::OnStart() {
    m_GDPR_Panel->GetTransform().SetLocalScale(0.f);
    TweenHelpers::TweenPresets::DOPreset_ScaleUp_Elastic(m_GDPR_Panel->GetTransform());
    SetAgreement(false);
}

Engine::Routine GDPRPanel::Co_RebuildLayout() {
    co_await Engine::EndOfFrame();
    Engine::Layout::RebuildNow(*m_AgreeLayout);
}

void GDPRPanel::SetAgreement(bool agreed) {
    m_Agreement = agreed;
    m_BTN_Agree_Checkmark->SetActive(agreed);
    m_BTN_AgreeShadow->SetEnabled(!agreed);
    m_BTN_AgreeMainImage->SetAlpha(agreed ? 0.5f : 1.f);
    m_BTN_OK->SetInteractable(agreed);
    m_BTN_OKShadow->SetEnabled(agreed);
}

void GDPRPanel::Accept() {
    // The services start first: an event logged while they still wait for this answer would reach nobody.
    GDPR::Answer(true, true);
    Analytics::QZAnalytics::LogEvent(Analytics::AnalyticsEvents::GDPRInitialConsent);
    Engine::Destroy(Object());
}

}  // namespace Kestrune::MobileToolkit::GDPR
