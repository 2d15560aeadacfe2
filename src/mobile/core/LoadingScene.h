#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
}

namespace Kestrune::SplashScreen {

/// Draws the toolkit's loading progress as the fill of an image.
class LoadingScene : public Engine::Component {
public:
    static void Describe(Engine::Fields<LoadingScene>& fields);

private:
    void OnUpdate() override;

    Engine::Ref<Engine::Image> m_LoadingBar;
};

}  // namespace Kestrune::SplashScreen
