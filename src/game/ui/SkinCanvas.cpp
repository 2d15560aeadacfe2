/*
 * Opens the skins menu and has its pages filled. OnCreate gathers the pages below the page roll,
 * so Initialize must come after it; with no pages gathered it would do nothing.
 */
#include "game/ui/SkinCanvas.h"

#include "engine/ui/Button.h"
#include "game/ui/SkinPage.h"
#include "game/ui/SkinScrollRect.h"
#include "presentation/tween/TweenExtensions.h"

namespace tarnwick::ZUB::UI {

using namespace Engine;
using namespace Kestrune::TweenHelpers;

void SkinCanvas::Describe(Fields<SkinCanvas>& fields) {
    fields.Add("m_MainPanel", &SkinCanvas::m_MainPanel);
    fields.Add("m_PageRoll", &SkinCanvas::m_PageRoll);
    fields.Add("m_CloseButton", &SkinCanvas::m_CloseButton);
}

void SkinCanvas::OnCreate() {
    m_Pages = m_PageRoll->GetComponentsInChildren<SkinPage>();
    m_CloseButton->OnClick.Subscribe(this, [] { OnCloseIntent.Raise(); });
}

void SkinCanvas::Initialize() {
    for (const Ref<SkinPage>& page : m_Pages) page->Initialize();
}

void SkinCanvas::Show() {
    BaseCanvas::Show();
    // The roll goes back to the first page before the panel slides in, so the page of the last
    // visit is not seen moving in.
    m_PageRoll->SetOnFirstPage();
    TweenExtensions::DOMoveInScreen(m_MainPanel, TweenScreenDirection::Down, 0.4f).SetEase(Ease::InOutCubic);
}

}  // namespace tarnwick::ZUB::UI
