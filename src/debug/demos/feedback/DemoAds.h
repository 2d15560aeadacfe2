#pragma once

#include "engine/scene/Component.h"

namespace Kestrune::Widgets::Demo {

/// Gives a demo a banner and rewarded videos, so that the widgets that follow them can be seen at work. The mobile
/// services start only when first asked for, since they begin with the consent screen.
class DemoAds : public Engine::Component {
public:
    static void Describe(Engine::Fields<DemoAds>& fields);

    void SetBannerShown(bool shown);

private:
    Engine::Ref<Engine::SceneObject> m_Services;  ///< Inactive until then.
};

}  // namespace Kestrune::Widgets::Demo
