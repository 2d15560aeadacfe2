#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class CanvasGroup;
}

namespace Kestrune::Widgets::Demo {

/// Gives a demo a banner and rewarded videos, so that the widgets that follow them can be seen at work. The mobile
/// services start only when first asked for, since they begin with the consent screen.
class DemoAds : public Engine::Component {
public:
    static void Describe(Engine::Fields<DemoAds>& fields);

    /// Shows or hides the banner, and lets the video buttons be used or not. A button that may be used still waits
    /// for its video to be ready.
    void SetAdsShown(bool shown);

private:
    Engine::Ref<Engine::SceneObject> m_Services;  ///< Inactive until then.
    Engine::Ref<Engine::CanvasGroup> m_Videos;    ///< Holds the video buttons; not interactable in the scene.
};

}  // namespace Kestrune::Widgets::Demo
