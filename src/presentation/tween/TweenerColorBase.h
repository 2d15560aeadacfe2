#pragma once

#include <optional>

#include "engine/render/PropertyBlock.h"
#include "presentation/tween/ITweener.h"

namespace Kestrune::Tweeners {

/// What the kinds that colour their object share. An object with nothing to colour raises an error.
class TweenerColorBase : public ITweener {
public:
    /// The first that the object has of a UI graphic, a sprite renderer, a canvas group (whose alpha is driven) and a
    /// renderer (whose own material is); false when it has none of them.
    static Engine::Ref<Engine::Component> GetAffectedComponent(const Engine::Transform& transform);

    void Reset(Engine::Transform& transform) const override;

protected:
    /// How to read and write the colour of the affected component.
    struct ColorAccess {
        Engine::Ref<Engine::Component> component;
        std::function<Engine::Color()> get;
        std::function<void(Engine::Color)> set;
        bool blendable = false;
    };

    TweenerColorBase(int materialID, Engine::PropertyId propertyID, std::optional<Engine::Color> start = {})
        : m_InitialColor(start), m_MaterialID(materialID), m_PropertyID(propertyID) {}

    ColorAccess AccessOf(const Engine::Transform& transform) const;

    std::optional<Engine::Color> m_InitialColor;

private:
    int m_MaterialID;
    Engine::PropertyId m_PropertyID;
};

}  // namespace Kestrune::Tweeners
