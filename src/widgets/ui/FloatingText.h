#pragma once

#include <functional>

#include "engine/core/Curve.h"
#include "engine/ui/Text.h"
#include "foundation/core/TransformExtensions.h"

namespace Kestrune::Widgets {

/// A text that drifts away and fades, and then deactivates its object. It gets its own colours back when disabled.
class FloatingText : public Engine::Component {
public:
    using EndCallback = std::function<void(FloatingText&)>;
    using Space = TransformExtensions::Space;

    /// Starts at the parent's place, or for `Space::Self` at its own origin, give or take half the randomness. The
    /// curves run over 0..1. Distances are world units, or canvas units when the object has a canvas of its own.
    void Float(const Engine::Transform& parent, Engine::Vec2 positionRandomness, std::string text, float duration,
               float xTranslation, float yTranslation, Engine::Curve alphaCurve, Engine::Curve scaleCurve,
               Engine::Curve xCurve, Engine::Curve yCurve, EndCallback endCallback = {}, Space space = Space::World);
    void SetColor(Engine::Color c) { Label().SetColor(c); }
    void SetOutlineColor(Engine::Color c) { Label().SetOutlineColor(c); }

private:
    struct Flight {
        Engine::Vec2 start;
        Engine::Vec2 translation;
        float duration;
        Engine::Curve alpha, scale, x, y;
        Space space;
    };

    void OnCreate() override { Label(); }
    void OnDisable() override;
    /// Notes the default colours at its first call, which may come before the object is ever active.
    Engine::Text& Label();
    Engine::Routine Co_Float(Flight flight, EndCallback endCallback);

    Engine::Ref<Engine::Text> m_Text;
    Engine::Color m_DefaultColor;
    Engine::Color m_DefaultOutlineColor;
};

}  // namespace Kestrune::Widgets
