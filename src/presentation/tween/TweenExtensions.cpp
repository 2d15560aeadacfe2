/*
 * Builds slides across the canvas edge, path moves and colour blends. The slides share one list
 * that records an element's place and running tween: a new slide first reads the place from that
 * list, and only later registers itself, which kills the one before. The path and colour tweens do
 * not use the list, so they neither stop a slide nor are stopped by one.
 */
#include "presentation/tween/TweenExtensions.h"

#include <algorithm>

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Shadow.h"

namespace Kestrune::TweenHelpers::TweenExtensions {

using namespace Engine;

namespace {

struct Slide {
    Ref<RectTransform> element;
    Vec2 place;
    Tween tween;
};

/// At most one for each element.
std::vector<Slide> s_Slides;

// Ended slides are dropped here, so the list needs no other cleaning. The pointer holds only until
// the list changes next.
Slide* FindSlide(Ref<RectTransform> element) {
    std::erase_if(s_Slides, [](const Slide& slide) { return !slide.tween; });
    const auto found = std::ranges::find(s_Slides, element, &Slide::element);
    return found == s_Slides.end() ? nullptr : &*found;
}

// An element halfway in at (-300, 0) on its way to (0, 0) reports (0, 0), not where it happens to
// be.
Vec2 PlaceOf(Ref<RectTransform> element) {
    const Slide* running = FindSlide(element);
    return running ? running->place : element->AnchoredPosition();
}

void StopSlide(Ref<RectTransform> element) {
    // The stored handle is emptied before `Kill`, so an `OnKill` callback that starts another
    // slide finds no running one.
    if (Slide* running = FindSlide(element)) std::exchange(running->tween, {}).Kill();
}

void BeginSlide(const Slide& slide) {
    StopSlide(slide.element);
    s_Slides.push_back(slide);
}

/// Points from that side into the screen.
Vec2 EntryVector(TweenScreenDirection direction) {
    switch (direction) {
        case TweenScreenDirection::Left: return {1.f, 0.f};
        case TweenScreenDirection::Right: return {-1.f, 0.f};
        case TweenScreenDirection::Up: return {0.f, -1.f};
        case TweenScreenDirection::Down: return {0.f, 1.f};
    }
    return {};
}

/// Outside on that side, and level with the element's place even when an interrupted slide has taken it elsewhere.
Vec2 OutsideOf(Ref<RectTransform> element, Vec2 place, TweenScreenDirection direction) {
    const Vec2 present = element->AnchoredPosition();
    // The lookup below keeps the coordinate of the axis that is not crossed, so the element must
    // stand at its place while it runs.
    element->SetAnchoredPosition(place);
    const Vec2 outside = GetOutOfScreenAnchoredPosition(element, direction);
    element->SetAnchoredPosition(present);
    return outside;
}

Tween MoveActivated(Ref<RectTransform> element, Vec2 end, float duration, bool snapping) {
    return TweenAnchoredPosition(element, end, duration).SetSnapping(snapping).OnPlay([element] {
        element->Object().SetActive(true);
    });
}

template <class Painted>
Tween RunGradient(Ref<Painted> target, Gradient gradient, float duration) {
    return TweenFromTo(target, 0.f, 1.f, duration, [target, gradient = std::move(gradient)](float time) {
        target->SetColor(gradient.Evaluate(time));
    });
}

}  // namespace

Vec3 GetOutOfScreenAnchoredPosition(Ref<RectTransform> element, TweenScreenDirection direction) {
    const Ref<Canvas> canvas = element->GetComponentInParent<Canvas>();
    const RectTransform& area = canvas->GetRectTransform();
    const Vec2 halfArea = area.GetRect().Size() * Vec2(area.WorldScale()) / 2.f;
    const Vec2 centre = canvas->WorldCamera() ? Vec2(area.Position()) : halfArea;
    const Vec2 size = element->GetRect().Size() * Vec2(element->WorldScale());
    const Vec2 entry = EntryVector(direction);

    Vec3 world = element->Position();
    for (int axis = 0; axis < 2; ++axis) {
        if (entry[axis] == 0.f) continue;
        // The share of the element between its pivot and the edge that faces the screen. On a
        // canvas 1920 wide at scale 1 without a camera, an element 200 wide with pivot 0.5 gets x
        // = 960 - (960 + 100) = -100 for `Left`, so its right edge touches 0.
        const float trailing = entry[axis] < 0.f ? element->Pivot()[axis] : 1.f - element->Pivot()[axis];
        world[axis] = centre[axis] - entry[axis] * (halfArea[axis] + size[axis] * trailing);
    }

    const Vec3 present = element->AnchoredPosition3D();
    // Moving the element for a moment lets the transform turn the world position into an anchored
    // one.
    element->SetPosition(world);
    const Vec3 outside = element->AnchoredPosition3D();
    element->SetAnchoredPosition3D(present);
    return outside;
}

Tween DOMoveInScreen(Ref<RectTransform> element, TweenScreenDirection direction, float duration, bool snapping) {
    // Read before `BeginSlide`, which clears the old slide's entry and with it the place.
    const Vec2 place = PlaceOf(element);
    const Vec2 outside = OutsideOf(element, place, direction);
    const Tween tween = MoveActivated(element, place, duration, snapping);
    BeginSlide({element, place, tween});
    return tween.From(outside);
}

Tween DOMoveOutOfScreen(Ref<RectTransform> element, TweenScreenDirection direction, float duration, bool snapping) {
    const Vec2 place = PlaceOf(element);
    const Tween tween = MoveActivated(element, OutsideOf(element, place, direction), duration, snapping);
    BeginSlide({element, place, tween});
    return tween.OnComplete([element, place] {
        // Once the slide has ended, `PlaceOf` reads the anchored position, so the next slide
        // relies on this.
        element->SetAnchoredPosition(place);
        element->Object().SetActive(false);
    });
}

Sequence DOMoveInScreenForSequence(Ref<RectTransform> element, TweenScreenDirection direction, float duration,
                                   Tween& mainTween, bool snapping) {
    const Vec2 place = PlaceOf(element);
    mainTween = MoveActivated(element, place, duration, snapping);
    // The flag is shared because copies of the callback must agree on it. The slide is registered
    // only here, so an earlier one may run on until the sequence arrives.
    const auto goOutside = [slide = Slide{element, place, mainTween}, direction, begun = std::make_shared<bool>()] {
        // A looping sequence comes by again, and the slide must not replace itself then.
        if (!std::exchange(*begun, true)) BeginSlide(slide);
        slide.element->SetAnchoredPosition(OutsideOf(slide.element, slide.place, direction));
    };
    return Sequence::Create(element).AppendCallback(goOutside).Append(mainTween);
}

Tween DOAnchorPath(Ref<RectTransform> element, std::vector<Vec3> points, float duration, PathType pathType,
                   int resolution) {
    // A resolution below 1 counts as 1.
    return TweenAlongPath(
        element, [element] { return Vec3(element->AnchoredPosition(), 0.f); },
        [element](Vec3 point) { element->SetAnchoredPosition(point); }, std::move(points), duration, pathType,
        std::max(resolution, 1));
}

Tween DOGradient(Ref<Graphic> graphic, Gradient gradient, float duration) {
    return RunGradient(graphic, std::move(gradient), duration);
}

Tween DOGradient(Ref<SpriteRenderer> spriteRenderer, Gradient gradient, float duration) {
    return RunGradient(spriteRenderer, std::move(gradient), duration);
}

Tween DOColor(Ref<Shadow> shadow, Color target, float duration) {
    // `start` is read now, not when the tween begins, so a delay does not change it.
    return TweenFromTo(shadow, 0.f, 1.f, duration, [shadow, start = shadow->EffectColor(), target](float blend) {
        shadow->SetEffectColor(Lerp(start, target, blend));
    });
}

}  // namespace Kestrune::TweenHelpers::TweenExtensions
