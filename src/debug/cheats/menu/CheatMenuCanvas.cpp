/*
 * Builds a sliding panel of cheat rows and routes their triggers back to the cheats. At the start
 * it fetches the canvas groups, hides the panel, sorts the registered cheats and clones a template
 * row for each type that has one. A row knows its cheat only by index, which `OnTriggerCheat`
 * looks up in `m_Methods`, so that list must keep its order once the rows exist. `m_CanShow`
 * guards the open button, while `m_IsOpen` tells whether Escape has something to close.
 */
#include "debug/cheats/menu/CheatMenuCanvas.h"

#include <algorithm>

#include "debug/cheats/menu/CheatMenuBase.h"
#include "debug/cheats/menu/Methods.h"
#include "engine/input/Input.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/Culture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/core/CheckedAt.h"
#include "mobile/core/BuildSettings.h"
#include "presentation/tween/TweenExtensions.h"

namespace Kestrune::Cheats {

using namespace Engine;

void CheatMenuCanvas::Describe(Fields<CheatMenuCanvas>& fields) {
    fields.Add("m_MenuContainer", &CheatMenuCanvas::m_MenuContainer);
    fields.Add("m_OpenButtonContainer", &CheatMenuCanvas::m_OpenButtonContainer);
    fields.Add("m_MethodsButtonsContainer", &CheatMenuCanvas::m_MethodsButtonsContainer);
    fields.Add("m_OpenButton", &CheatMenuCanvas::m_OpenButton);
    fields.Add("m_CloseButton", &CheatMenuCanvas::m_CloseButton);
    fields.Add("m_CheatMenuButton", &CheatMenuCanvas::m_CheatMenuButton);
    fields.Add("m_CheatMenuDoOnce", &CheatMenuCanvas::m_CheatMenuDoOnce);
    fields.Add("m_CheatMenuToggle", &CheatMenuCanvas::m_CheatMenuToggle);
    fields.Add("m_CheatMenuDropdown", &CheatMenuCanvas::m_CheatMenuDropdown);
    fields.Add("m_CheatMenuSlider", &CheatMenuCanvas::m_CheatMenuSlider);
    fields.Add("m_CheatMenuSelection", &CheatMenuCanvas::m_CheatMenuSelection);
    fields.Add("m_CanvasAlignment", &CheatMenuCanvas::m_CanvasAlignment);
}

const std::string& CheatMenuCanvas::GetMethodName(const Cheat& method) {
    const std::string& displayName = method.Attribute().DisplayName();
    return displayName.empty() ? method.MethodName() : displayName;
}

std::array<CheatMenuCanvas::ButtonPositions, 9> CheatMenuCanvas::GetButtonPositions() {
    std::array<ButtonPositions, 9> positions;
    for (int k = 0; k < 9; ++k) {
        // The column is k % 3 and the row k / 3, counted from the top, while y grows upwards.
        // Entry 0 gives (0, 1), entry 5 gives (1, 0.5) and entry 8 gives (1, 0). Using the same
        // point for pivot and anchors puts the button's own corner on the matching corner of its
        // parent.
        const Vec2 point = Vec2(k % 3, 2 - k / 3) / 2.f;
        positions[k] = {point, point};
    }
    return positions;
}

void CheatMenuCanvas::OnCreate() {
    const auto settings = MobileToolkit::BuildSystem::BuildSettings::GetSettings();
    // Without build settings only the debug check decides.
    if (!Debug::IsDebugBuild() || (settings && settings->IsPlaytestBuild)) DestroyImmediate(Object());
}

void CheatMenuCanvas::OnStart() {
    m_MenuCanvasGroup = m_MenuContainer->GetComponent<CanvasGroup>();
    m_OpenButtonCanvasGroup = m_OpenButtonContainer->GetComponent<CanvasGroup>();
    // Only the alpha goes to 0. The button still takes clicks, as `SetPanelPresent` switches its
    // raycasts and leaves its alpha alone.
    m_OpenButtonCanvasGroup->SetAlpha(0.f);
    SetPanelPresent(false);
    AlignOpenButton();

    GetComponent<Canvas>()->SetEnabled(true);
    m_OpenButton->OnClick.Subscribe(this, &CheatMenuCanvas::Open);
    m_CloseButton->OnClick.Subscribe(this, [this] { Show(false, false); });
    AddCheats(Methods::GetMethods(false));
}

void CheatMenuCanvas::OnUpdate() {
    // `m_IsOpen` falls as soon as closing begins, so a second Escape does not restart the slide.
    if (m_IsOpen && Input::GetKeyDown(Key::Escape)) Show(false, false);
}

void CheatMenuCanvas::AlignOpenButton() {
    if (m_CanvasAlignment == CanvasAlignment::Custom) return;
    // `Custom` has the value 0 and no entry, hence the minus 1: `UpperRight` is 3 and takes entry
    // 2, the point (1, 1).
    const ButtonPositions position = GetButtonPositions().at(static_cast<std::size_t>(m_CanvasAlignment) - 1);
    m_OpenButtonContainer->SetAnchorMin(position.m_Anchors);
    m_OpenButtonContainer->SetAnchorMax(position.m_Anchors);
    m_OpenButtonContainer->SetPivot(position.m_Pivot);
}

void CheatMenuCanvas::AddCheats(std::vector<Cheat> methods) {
    // Stable, so cheats of equal name stay in the order they were registered.
    std::ranges::stable_sort(methods, [](const Cheat& a, const Cheat& b) {
        return Culture::Compare(GetMethodName(a), GetMethodName(b)) < 0;
    });
    m_Methods = std::move(methods);

    for (int index = 0; const Cheat& method : m_Methods) {
        if (const Ref<CheatMenuBase> original = TemplateOf(method.Attribute().GetCheatType())) {
            const Ref<CheatMenuBase> entry = Instantiate(original, m_MethodsButtonsContainer);
            entry->Initialize(this, index, GetMethodName(method));
            entry->SetUp(method.Attribute());
        }
        // Counts cheats, not rows. If the cheat at 1 has no template, the next row still gets 2
        // and calls the right one.
        ++index;
    }
}

Ref<CheatMenuBase> CheatMenuCanvas::TemplateOf(CheatType type) const {
    switch (type) {
        case CheatType::Button: return m_CheatMenuButton;
        case CheatType::DoOnce: return m_CheatMenuDoOnce;
        case CheatType::Toggle: return m_CheatMenuToggle;
        case CheatType::Dropdown: return m_CheatMenuDropdown;
        case CheatType::Slider: return m_CheatMenuSlider;
        case CheatType::Selection: return m_CheatMenuSelection;
    }
    return nullptr;
}

void CheatMenuCanvas::OnTriggerCheat(int index, const CheatValue& parameterValue) const {
    Core::CheckedAt(m_Methods, index).Trigger(parameterValue);
}

void CheatMenuCanvas::Open() {
    // Taking the flag makes further clicks do nothing until a slide out has completed and set it
    // again. A direct call to `Show` does not pass this check.
    if (std::exchange(m_CanShow, false)) Show(true, false);
}

void CheatMenuCanvas::Show(bool show, bool instant) {
    using namespace TweenHelpers;

    // A slide replaces the one under way. Unscaled, so that the menu also opens over a paused game.
    const float duration = instant ? 0.f : TIME_TO_SHOW_HIDE_MENU;
    if (show) {
        // The panel turns visible before it slides in, but turns invisible only after it has slid
        // out, so both movements can be seen.
        SetPanelPresent(true);
        TweenExtensions::DOMoveInScreen(m_MenuContainer, TweenScreenDirection::Up, duration).SetUnscaled();
    } else {
        TweenExtensions::DOMoveOutOfScreen(m_MenuContainer, TweenScreenDirection::Up, duration)
            .SetUnscaled()
            .OnComplete(this, [this] {
                SetPanelPresent(false);
                m_CanShow = true;
                // Zero offsets bring the panel, now invisible, back from where the slide left it.
                m_MenuContainer->SetOffsets({}, {});
            });
    }
    m_IsOpen = show;
}

// Panel and open button swap raycasts, so just one of them takes clicks at a time. Both groups
// must have been fetched before the first call.
void CheatMenuCanvas::SetPanelPresent(bool present) {
    m_MenuCanvasGroup->SetAlpha(present ? 1.f : 0.f);
    m_MenuCanvasGroup->SetBlocksRaycasts(present);
    m_OpenButtonCanvasGroup->SetBlocksRaycasts(!present);
}

}  // namespace Kestrune::Cheats
