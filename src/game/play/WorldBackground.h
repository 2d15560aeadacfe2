#pragma once

#include "engine/ui/Image.h"

namespace tarnwick::ZUB {

/// Paints the picture behind the arena from the skin.
class WorldBackground final : public Engine::Component {
public:
    static void Describe(Engine::Fields<WorldBackground>& fields);

private:
    void OnCreate() override;
    void RefreshAspect();

    Engine::Ref<Engine::Image> m_Image;  ///< Its material has "_ColorTop" and "_ColorBottom".
};

}  // namespace tarnwick::ZUB
