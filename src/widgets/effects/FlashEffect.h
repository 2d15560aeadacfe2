#pragma once

#include <optional>

#include "engine/core/Curve.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/core/SingletonBehaviour.h"

namespace Kestrune::Widgets {

/// Flashes the image on its object, whose canvas is off in between. The curve gives the alpha over 0..1.
class FlashEffect : public Core::Singletons::SingletonBehaviour<FlashEffect> {
public:
    static void Describe(Engine::Fields<FlashEffect>& fields);

    /// Flashes the whole screen, by default in white that fades evenly. While no instance is known, it makes one from
    /// the template "FlashEffect".
    static void GlobalFlash(float duration = 0.5f, std::optional<Engine::Color> color = {},
                            std::optional<Engine::Curve> curve = {}, Engine::Ref<Engine::Sprite> sprite = {});
    /// Deprecated: `GlobalFlash`, with a warning.
    static void StaticFlash(float duration = 0.5f, std::optional<Engine::Color> color = {},
                            std::optional<Engine::Curve> curve = {}, Engine::Ref<Engine::Sprite> sprite = {});

    /// Replaces the flash in progress, from the next frame at the earliest. What is left out is the component's own.
    void Flash(std::optional<float> duration = {}, std::optional<Engine::Color> color = {},
               std::optional<Engine::Curve> curve = {}, Engine::Ref<Engine::Sprite> sprite = {},
               std::optional<float> delay = {});
    void SimpleFlash() { Flash(); }
    void StopFlashRoutine();

private:
    static inline const Engine::Curve CURVE_DEFAULT = Engine::Curve::Linear(0.f, 1.f, 1.f, 0.f);

    void OnCreate() override;
    Engine::Routine Co_Flash(float duration, Engine::Color color, Engine::Curve curve,
                             Engine::Ref<Engine::Sprite> sprite, float delay);

    float m_Duration = 0.5f;
    Engine::Color m_Color = Engine::Color::White();
    Engine::Curve m_AlphaFadeCurve = CURVE_DEFAULT;
    Engine::Ref<Engine::Sprite> m_Sprite;
    float m_Delay = 0.f;

    Engine::Ref<Engine::Image> m_Image;
    Engine::Ref<Engine::Canvas> m_Canvas;
    Engine::RoutineHandle m_FlashRoutine;
};

}  // namespace Kestrune::Widgets
