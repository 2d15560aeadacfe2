/*
 * Sets the top and bottom insets once, then changes only the bottom as the banner comes and goes.
 * Ad events and a periodic check both lead to one method, which works out the rectangle, the
 * optional strip and the optional camera viewport afresh from the current sizes, so calling it
 * twice changes nothing more. Sizes stay in screen pixels until they are applied.
 */
#include "widgets/frame/SafeZoneUIContainer.h"

#include <cmath>

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/core/TransformExtensions.h"
#include "mobile/ads/AdManager.h"

namespace Kestrune::Widgets {

using namespace Engine;

using namespace MobileToolkit::Ads;

namespace {

// Seconds between two looks at the banner.
constexpr float CHECK_INTERVAL = 5.f;

}

void SafeZoneUIContainer::Describe(Fields<SafeZoneUIContainer>& fields) {
    fields.Add("m_AutoInit", &SafeZoneUIContainer::m_AutoInit);
    fields.Add("m_Camera", &SafeZoneUIContainer::m_Camera);
    fields.Add("m_HasBottomBackground", &SafeZoneUIContainer::m_HasBottomBackground);
    fields.Add("m_BackgroundColor", &SafeZoneUIContainer::m_BackgroundColor);
}

float SafeZoneUIContainer::SafeOffsetTop() {
    // Screen y counts upwards. On a screen 2000 high with a safe area from 60 to 1900, the top
    // offset is 100 and the bottom one 60.
    return static_cast<float>(Screen::Height()) - Screen::SafeArea().Max().y;
}

float SafeZoneUIContainer::SafeOffsetBottom() {
    return Screen::SafeArea().y;
}

float SafeZoneUIContainer::BannerSize() {
    // A banner that reports less than the minimum, such as 0, still gets the minimum.
    return std::max(MIN_BANNER_SIZE, AdManager::BannerYMax());
}

float SafeZoneUIContainer::ToUnits(float pixels) const {
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    // At a scale factor of 2, 100 pixels are 50 units. Without a canvas the pixels are taken as
    // units.
    return canvas ? pixels / canvas->ScaleFactor() : pixels;
}

void SafeZoneUIContainer::OnEnable() {
    // Does nothing before `Initialize`, which starts the check itself. Testing the handle keeps a
    // second check from running beside the first.
    if (m_Initialized && !m_BannerCheck) m_BannerCheck = StartRoutine(Co_CheckBanner());
}

void SafeZoneUIContainer::OnStart() {
    if (m_AutoInit) Initialize();
}

void SafeZoneUIContainer::Initialize() {
    if (std::exchange(m_Initialized, true)) return;
    TransformExtensions::SetBottom(GetRectTransform(), ToUnits(SafeOffsetBottom()));
    TransformExtensions::SetTop(GetRectTransform(), ToUnits(SafeOffsetTop()));
    AdManager::OnAdStatusChanged.Subscribe(this, &SafeZoneUIContainer::OnAdStatusChanged);
    if (m_HasBottomBackground) AddBottomBackground();
    // If the object is inactive now, `OnEnable` starts the check later.
    if (Object().ActiveInHierarchy()) m_BannerCheck = StartRoutine(Co_CheckBanner());
    // A banner that was already up sends no new event, so it is asked for here.
    if (AdManager::IsCreated() && AdManager::IsBannerVisible()) MakeRoomForBanner(true);
}

void SafeZoneUIContainer::AddBottomBackground() {
    // The strip is a sibling and not a child: it has to stay at the bottom edge while this
    // rectangle moves up from it.
    const Ref<SceneObject> strip = SceneObject::CreateRect("BottomBackground", GetTransform().Parent());
    strip->SetActive(false);
    strip->SetLayer(Object().Layer());
    const Ref<Image> image = strip->AddComponent<Image>();
    image->SetColor(m_BackgroundColor);
    image->SetRaycastTarget(false);

    m_BottomBackground = strip->GetRectTransform();
    // Anchored to the whole bottom edge of the parent, so a width delta of 0 means full width and
    // the y size is the height itself.
    m_BottomBackground->SetAnchorMin({0.f, 0.f});
    m_BottomBackground->SetAnchorMax({1.f, 0.f});
    m_BottomBackground->SetPivot({0.5f, 0.f});
    m_BottomBackground->SetOffsets({}, {0.f, ToUnits(SafeOffsetBottom())});
}

void SafeZoneUIContainer::OnAdStatusChanged(AdType type, AdStatus status) {
    if (type == AdType::Banner && (status == AdStatus::Show || status == AdStatus::Hide))
        MakeRoomForBanner(status == AdStatus::Show);
}

void SafeZoneUIContainer::MakeRoomForBanner(bool shown) {
    m_BannerOffsetEnabled = shown;
    if (shown) m_LatestBannerSize = BannerSize();
    // With a bottom inset of 60 pixels, a banner of 150 and a scale factor of 2, this is 105 units
    // while the banner shows and 30 when it is hidden.
    const float bottom = ToUnits(SafeOffsetBottom() + (shown ? m_LatestBannerSize : 0.f));

    TransformExtensions::SetBottom(GetRectTransform(), bottom);
    if (m_BottomBackground) {
        m_BottomBackground->Object().SetActive(shown);
        m_BottomBackground->SetSizeDelta({0.f, bottom});
    }
    if (m_Camera) {
        Rect viewport = m_Camera->Viewport();
        // The world scale turns units back into pixels, and the screen's height turns those into a
        // fraction: 105 units at a scale of 2 on a screen 2000 high give 0.105. Only y changes,
        // not the viewport's height.
        viewport.y = shown ? bottom / static_cast<float>(Screen::Height()) * GetTransform().WorldScale().y : 0.f;
        m_Camera->SetViewport(viewport);
    }
}

Routine SafeZoneUIContainer::Co_CheckBanner() {
    while (true) {
        co_await Seconds(CHECK_INTERVAL);
        const bool visible = AdManager::IsBannerVisible();
        // Catches a change that came without an event, and a banner that changed its size while
        // showing. Differences of up to one pixel are ignored.
        if (visible != m_BannerOffsetEnabled || (visible && std::abs(BannerSize() - m_LatestBannerSize) > 1.f))
            MakeRoomForBanner(visible);
    }
}

}  // namespace Kestrune::Widgets
