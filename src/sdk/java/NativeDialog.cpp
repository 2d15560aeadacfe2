/*
 * Creates a dialog from a template, fills in its texts and reports the button that was pressed.
 * `Open` comes first, then `SetTexts`; `Answer` closes the dialog before it tells the listeners,
 * while `Dismiss` closes it without an answer.
 */
#include "sdk/java/NativeDialog.h"

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

namespace Sdk {

void NativeDialog::Describe(Engine::Fields<NativeDialog>& fields) {
    fields.Add("m_Title", &NativeDialog::m_Title);
    fields.Add("m_Message", &NativeDialog::m_Message);
    fields.Add("m_Buttons", &NativeDialog::m_Buttons);
    fields.Add("m_Spinner", &NativeDialog::m_Spinner);
}

// The template must carry a `NativeDialog` component. The caller gets the new copy, not the
// template.
Engine::Ref<NativeDialog> NativeDialog::Open(std::string_view templateName) {
    const auto dialog = Engine::Instantiate(Engine::Assets::LoadTemplate(templateName)->GetComponent<NativeDialog>());
    Engine::Scene::KeepAcrossLoads(dialog->Object());
    return dialog;
}

void NativeDialog::SetTexts(const std::string& title, const std::string& message,
                            const std::vector<std::string>& buttons) {
    m_Title->SetText(title);
    m_Message->SetText(message);
    for (std::size_t index = 0; index < m_Buttons.size(); ++index) {
        // With three buttons in the template and two texts, buttons 0 and 1 are shown and 2 is
        // hidden. Texts beyond the template's buttons are ignored.
        m_Buttons[index]->SetActive(index < buttons.size());
        if (index < buttons.size()) m_Buttons[index]->GetComponentInChildren<Engine::Text>()->SetText(buttons[index]);
    }
}

void NativeDialog::Answer(int button) {
    // `Dismiss` deactivates the object at once, so a second press on a dialog already answered
    // raises nothing.
    if (!Object().ActiveSelf()) return;
    Dismiss();
    OnAnswered.Raise(button);
}

void NativeDialog::Dismiss() {
    Object().SetActive(false);
    Engine::Destroy(Object());
}

void NativeDialog::OnUpdate() {
    // The remainder is taken in double precision before the cast, so the spinner does not grow
    // jerky as the clock runs up. At 12.25 seconds the turn is 0.25, an angle of -90 degrees.
    const auto turn = static_cast<float>(std::fmod(Engine::Time::RealNow(), 1.0));
    if (m_Spinner) m_Spinner->GetTransform().SetLocalEulerAngles({0.f, 0.f, -360.f * turn});
}

}  // namespace Sdk
