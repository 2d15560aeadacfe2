#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"
#include "mobile/ads/AdType.h"

namespace Kestrune::Widgets {

/// Keeps its rectangle clear of the screen's top and bottom insets, and above the banner while one shows. Those are
/// measured in screen pixels, and turned into the units of its canvas, at whatever scale the canvas is drawn.
class SafeZoneUIContainer : public Engine::Component {
public:
    static constexpr float MIN_BANNER_SIZE = 145.f;  ///< Screen pixels.

    static void Describe(Engine::Fields<SafeZoneUIContainer>& fields);

    /// In screen pixels.
    static float SafeOffsetTop();
    static float SafeOffsetBottom();
    static float BannerSize();

    /// Only the first call counts. It runs at start unless `m_AutoInit` is off.
    void Initialize();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnAdStatusChanged(MobileToolkit::Ads::AdType type, MobileToolkit::Ads::AdStatus status);
    float ToUnits(float pixels) const;
    void AddBottomBackground();
    void MakeRoomForBanner(bool shown);
    Engine::Routine Co_CheckBanner();

    bool m_AutoInit = true;
    Engine::Ref<Engine::Camera> m_Camera;  ///< Optional: its viewport rises with the banner.
    bool m_HasBottomBackground = false;    ///< A coloured strip behind the banner.
    Engine::Color m_BackgroundColor = Engine::Color::White();

    Engine::Ref<Engine::RectTransform> m_BottomBackground;
    bool m_BannerOffsetEnabled = false;
    bool m_Initialized = false;
    float m_LatestBannerSize = 0.f;  ///< Screen pixels.
    Engine::RoutineHandle m_BannerCheck;
};

}  // namespace Kestrune::Widgets
