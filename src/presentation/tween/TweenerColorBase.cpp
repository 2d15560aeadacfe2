/*
 * Finds what an object is coloured by and wraps reading and writing that colour in a pair of
 * functions, looked up afresh for each build and each reset, so that one tween can drive any of
 * the supported components.
 */
#include "presentation/tween/TweenerColorBase.h"

#include "engine/core/Errors.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Kestrune::Tweeners {

using namespace Engine;

Ref<Component> TweenerColorBase::GetAffectedComponent(const Transform& transform) {
    if (const auto graphic = transform.GetComponent<Graphic>()) return graphic;
    if (const auto sprite = transform.GetComponent<SpriteRenderer>()) return sprite;
    if (const auto group = transform.GetComponent<CanvasGroup>()) return group;
    return transform.GetComponent<Renderer>();
}

TweenerColorBase::ColorAccess TweenerColorBase::AccessOf(const Transform& transform) const {
    const auto ownColor = [](auto painted) {
        return ColorAccess{painted, [=] { return painted->GetColor(); }, [=](Color color) { painted->SetColor(color); },
                           true};
    };

    const Ref<Component> affected = GetAffectedComponent(transform);
    if (const auto graphic = affected.As<Graphic>()) return ownColor(graphic);
    if (const auto sprite = affected.As<SpriteRenderer>()) return ownColor(sprite);
    if (const auto group = affected.As<CanvasGroup>()) {
        // A group has only an alpha, so white stands in for the rest: a target of red at alpha 0.5
        // sets 0.5 and drops the red.
        return {group, [=] { return Color::White().WithAlpha(group->Alpha()); },
                [=](Color color) { group->SetAlpha(color.a); }};
    }
    if (const auto renderer = affected.As<Renderer>()) {
        const Ref<Material> material = renderer->OwnMaterial(m_MaterialID);
        // A local copy, since using the member in the lambdas would capture `this`, and the tween
        // may hold them for longer than this object lives.
        const PropertyId property = m_PropertyID;
        return {renderer, [=] { return material->GetColor(property); },
                [=](Color color) { material->SetColor(property, color); }};
    }
    throw Error("[Tweener] Could not find a color property on object " + transform.Object().Name());
}

void TweenerColorBase::Reset(Transform& transform) const {
    // Does nothing until a start colour was given or `Build` has recorded one.
    if (m_InitialColor) AccessOf(transform).set(*m_InitialColor);
}

}  // namespace Kestrune::Tweeners
