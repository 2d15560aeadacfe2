#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/SceneObject.h"
#include "mobile/ads/BaseAd.h"

namespace Kestrune::MobileToolkit::Ads::EditorFakeAds {

/// The screen of a fake ad. It survives scene loads, so that its close always comes.
class FakeScreen {
public:
    /// Scaled seconds that a fake full-screen ad takes to load, or to fail to.
    static constexpr float LOAD_TIME = 2.f;

    /// Instantiates the template, whose first button reports clicks to the unit.
    void Open(std::string_view templateName, BaseAd& unit);
    /// Has the button of that name destroy the screen and then call `then`.
    void CloseBy(std::string_view buttonName, std::function<void()> then);
    void SetVisible(bool visible) { m_Object->SetActive(visible); }

private:
    Engine::Ref<Engine::SceneObject> m_Object;
    Engine::Ref<BaseAd> m_Unit;
};

}  // namespace Kestrune::MobileToolkit::Ads::EditorFakeAds
