/*
 * Runs a panel on which the player edits both consents and leaves through the back button.
 * OnCreate fills the texts and binds the buttons, and OnStart then copies the stored answers into
 * two working flags. The toggles change just those copies, through Flip, which also marks the
 * panel as changed. Back is the point where the copies are logged and passed to GDPR::Answer, so
 * until then the profile keeps its earlier answers.
 */
#include "mobile/consent/GDPRPrivacy.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "mobile/analytics/AnalyticsEvents.h"
#include "mobile/analytics/QZAnalytics.h"
#include "mobile/consent/ConsentTexts.h"
#include "mobile/consent/GDPR.h"
#include "mobile/consent/GDPRCommons.h"
#include "mobile/core/MobileToolkitProfile.h"
#include "mobile/native/YOQNative.h"
#include "presentation/tween/TweenPresets.h"

namespace Kestrune::MobileToolkit::GDPR {
namespace {

// The answer becomes part of the event's name, not a parameter: a prefix "X" with a granted
// consent gives "XTrue".
void LogAnswer(const std::string& prefix, bool granted) {
    Analytics::QZAnalytics::LogEvent(prefix + (granted ? "True" : "False"));
}

}  // namespace

void GDPRPrivacy::Describe(Engine::Fields<GDPRPrivacy>& fields) {
    fields.Add("m_ManageData_Panel", &GDPRPrivacy::m_ManageData_Panel);
    fields.Add("m_AdsButton", &GDPRPrivacy::m_AdsButton);
    fields.Add("m_AnalyticsButton", &GDPRPrivacy::m_AnalyticsButton);
    fields.Add("m_BackButton", &GDPRPrivacy::m_BackButton);
    fields.Add("m_ForgetMeButton", &GDPRPrivacy::m_ForgetMeButton);
    fields.Add("m_AdsON", &GDPRPrivacy::m_AdsON);
    fields.Add("m_AdsOFF", &GDPRPrivacy::m_AdsOFF);
    fields.Add("m_AnalyticsON", &GDPRPrivacy::m_AnalyticsON);
    fields.Add("m_AnalyticsOFF", &GDPRPrivacy::m_AnalyticsOFF);
    fields.Add("m_TXT_ADS", &GDPRPrivacy::m_TXT_ADS);
    fields.Add("m_TXT_Analytics", &GDPRPrivacy::m_TXT_Analytics);
    fields.Add("m_TXT_Forget", &GDPRPrivacy::m_TXT_Forget);
    fields.Add("m_TXT_DataHeader", &GDPRPrivacy::m_TXT_DataHeader);
    fields.Add("m_TXT_DataHeaderLink", &GDPRPrivacy::m_TXT_DataHeaderLink);
    fields.Add("m_TXT_DataBody", &GDPRPrivacy::m_TXT_DataBody);
    fields.Add("m_TXT_DataBack", &GDPRPrivacy::m_TXT_DataBack);
}

void GDPRPrivacy::InstantiatePanel(ProjectType type) {
    // The V0 template is for VZero alone; any other project type gets the PROD one. OnCreate
    // splits the body text in the same way.
    const char* name = type == ProjectType::VZero ? "GDPRManageSettings_V0" : "GDPRManageSettings_PROD";
    Engine::Instantiate(Engine::Assets::LoadTemplate(name));
}

void GDPRPrivacy::OnCreate() {
    // The two switch labels reuse the first-consent texts; the rest of the panel takes its texts
    // from the manage-data set.
    const ConsentTexts choices(ConsentTexts::FIRST_CONSENT);
    choices.Fill(m_TXT_ADS, "ads");
    choices.Fill(m_TXT_Analytics, "analytics");
    const ConsentTexts texts(ConsentTexts::MANAGE_DATA);
    texts.Fill(m_TXT_DataHeader, "header");
    texts.Fill(m_TXT_DataHeaderLink, "headerlink");
    texts.Fill(m_TXT_DataBack, "back");
    texts.Fill(m_TXT_Forget, "forget");
    texts.Fill(m_TXT_DataBody, GDPRCommons::CurrentProjectType() == ProjectType::VZero ? "body_v0" : "body_prod");

    m_AdsButton->OnClick.Subscribe(this, &GDPRPrivacy::ToggleAds);
    m_AnalyticsButton->OnClick.Subscribe(this, &GDPRPrivacy::ToggleAnalytics);
    m_ForgetMeButton->OnClick.Subscribe(this, &GDPRPrivacy::ShowForgetMePanel);
    m_BackButton->OnClick.Subscribe(this, &GDPRPrivacy::Back);
}

void GDPRPrivacy::OnStart() {
    // The scale must be zero before the tween starts, so that the panel grows from nothing instead
    // of showing at full size first.
    m_ManageData_Panel->GetTransform().SetLocalScale(0.f);
    TweenHelpers::TweenPresets::DOPreset_ScaleUp_Elastic(m_ManageData_Panel->GetTransform());
    const auto& profile = Common::MobileToolkitProfile::Instance();
    m_AdConsent = profile.AdsConsent();
    m_AnalyticsConsent = profile.AnalyticsConsent();
    // Needed after the copies are read: until this call the ON and OFF objects stay as the
    // template left them.
    UpdateButtonsStatus();
}

// Works on whichever flag the caller passes by reference. It records a touch, not a difference:
// two presses on the ads switch bring back the old answer, yet m_ChangedSettings stays true and
// Back still logs and submits.
void GDPRPrivacy::Flip(bool& answer) {
    answer = !answer;
    m_ChangedSettings = true;
    UpdateButtonsStatus();
}

// Sets both objects of a pair from one flag, so exactly one of ON and OFF is active per consent.
void GDPRPrivacy::UpdateButtonsStatus() {
    m_AdsON->SetActive(m_AdConsent);
    m_AdsOFF->SetActive(!m_AdConsent);
    m_AnalyticsON->SetActive(m_AnalyticsConsent);
    m_AnalyticsOFF->SetActive(!m_AnalyticsConsent);
}

void GDPRPrivacy::ShowForgetMePanel() {
    const ConsentTexts texts(ConsentTexts::MANAGE_DATA);
    // Accepting runs GDPR::ForgetUser; refusing has an empty callback. The panel itself stays open
    // and its flags are untouched either way.
    Native::YOQNative::Dialogs().ShowDialog(texts.Get("header"), texts.Get("disclaimer"), texts.Get("accept"),
                                            GDPR::ForgetUser, texts.Get("refuse"), {});
}

void GDPRPrivacy::Back() {
    // Reads and clears the mark in one step, so a second press before the object is gone logs and
    // submits nothing more. Both answers go out even when just one switch was touched.
    if (std::exchange(m_ChangedSettings, false)) {
        LogAnswer(Analytics::AnalyticsEvents::GDPRAdConsentPrefix, m_AdConsent);
        LogAnswer(Analytics::AnalyticsEvents::GDPRAnalyticsConsentPrefix, m_AnalyticsConsent);
        GDPR::Answer(m_AdConsent, m_AnalyticsConsent);
    }
    Engine::Destroy(Object());
}

}  // namespace Kestrune::MobileToolkit::GDPR
