/*
 * Declares a colour tween whose start is either given by the caller or read from the object when
 * the tween is built.
 */
#pragma once

#include "presentation/tween/TweenerColorBase.h"

namespace Kestrune::Tweeners {

/// On a graphic or a sprite, several of these add up.
class TweenerColor final : public TweenerColorBase {
public:
    // The start goes to the base class, so `Reset` can apply it even before `Build`.
    TweenerColor(int materialID, Engine::PropertyId propertyID, Engine::Color startColor, Engine::Color targetColor,
                 float duration)
        : TweenerColorBase(materialID, propertyID, startColor),
          m_TargetColor(targetColor),
          m_Duration(duration),
          m_UseStartEndValues(true) {}
    TweenerColor(int materialID, Engine::PropertyId propertyID, Engine::Color targetColor, float duration)
        : TweenerColorBase(materialID, propertyID), m_TargetColor(targetColor), m_Duration(duration) {}

    Engine::Tween Build(Engine::Transform& transform) override;

private:
    Engine::Color m_TargetColor;
    float m_Duration;
    // Keeps `Build` from overwriting a given start with the current colour.
    bool m_UseStartEndValues = false;
};

}  // namespace Kestrune::Tweeners
