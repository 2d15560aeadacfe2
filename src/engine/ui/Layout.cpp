/*
 * Finds the layout controllers whose stamp is out of date, climbs from each to the topmost group
 * of its unbroken chain, and rebuilds from there. A rebuild walks the tree once for widths, once
 * for heights and once to take new stamps. Measure is what groups and fitters can call during a
 * walk to merge the wishes of an object's sources.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EnabledComponents.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine::Layout {

namespace {

/// One layout can resize another that is not its member. This bounds such chains, and ends cycles.
constexpr int MAX_ROUNDS = 8;

enum class Reach { Members, Everything };

LayoutGroup* GroupAbove(const Transform& transform) {
    const Ref<Transform> parent = transform.Parent();
    return parent ? FindEnabled<LayoutGroup>(parent->Object()) : nullptr;
}

/// Parents before children.
void Walk(Transform& transform, Reach reach, FunctionRef<void(const SceneObject&)> visit) {
    if (transform.AsRect()) visit(transform.Object());
    // An object without a group is still visited, for its own fitter, but nothing below it belongs
    // to this layout.
    if (reach == Reach::Members && !FindEnabled<LayoutGroup>(transform.Object())) return;
    for (int i = 0; i < transform.ChildCount(); ++i) {
        if (transform.Child(i).Object().ActiveSelf()) Walk(transform.Child(i), reach, visit);
    }
}

void Rebuild(Transform& root, Reach reach) {
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        Walk(root, reach, [axis](const SceneObject& object) {
            // An object gets its own size before its children are placed in it.
            for (const bool groups : {false, true}) {
                ForEachEnabled<LayoutController>(object, [&](LayoutController& controller) {
                    if (controller.ArrangesChildren() == groups)
                        Guarded(&controller, [&] { controller.Arrange(axis); });
                });
            }
        });
    }
    // Stamps wait until both axes are done: one taken earlier would be outdated again as soon as a
    // later step resized a rectangle it covers.
    Walk(root, reach, [](const SceneObject& object) {
        ForEachEnabled<LayoutController>(object, [](LayoutController& controller) { controller.MarkArranged(); });
    });
}

/// Returns whether there was anything to do.
bool RebuildOutdated() {
    bool rebuilt = false;
    for (LayoutController* controller : LayoutController::All()) {
        if (!controller->IsOutdated()) continue;
        // Rebuilding from the top also renews the stamps of the groups passed on the way, so three
        // nested dirty groups cost one rebuild, not three.
        Transform* root = &controller->GetTransform();
        while (LayoutGroup* group = GroupAbove(*root)) root = &group->GetTransform();
        Rebuild(*root, Reach::Members);
        rebuilt = true;
    }
    return rebuilt;
}

/// One of the three numbers, from the sources of the highest priority that have an opinion on it.
struct Vote {
    void Add(float opinion, int sourcePriority) {
        // With 80 at priority 0 and 50 at priority 1, the result is 50 in either order; 80 and 60
        // at the same priority give 80.
        if (opinion < 0.f || sourcePriority < priority) return;
        value = sourcePriority > priority ? opinion : std::max(value, opinion);
        priority = sourcePriority;
    }

    float value = 0.f;
    int priority = std::numeric_limits<int>::min();
};

}  // namespace

void RebuildNow(RectTransform& rect) {
    Rebuild(rect, Reach::Everything);
}

void MarkDirty(Transform& rect) {
    ForEachEnabled<LayoutController>(rect.Object(), [](LayoutController& controller) { controller.MarkDirty(); });
    // One level is enough, since RebuildOutdated climbs the rest of the way.
    if (LayoutGroup* group = GroupAbove(rect)) group->MarkDirty();
}

LayoutSize Measure(const RectTransform& rect, Axis axis) {
    Vote min, preferred, flexible;
    ForEachEnabled<LayoutSource>(rect.Object(), [&](LayoutSource& source) {
        const LayoutSize size = source.Measure(axis);
        min.Add(size.min, source.LayoutPriority());
        preferred.Add(size.preferred, source.LayoutPriority());
        flexible.Add(size.flexible, source.LayoutPriority());
    });
    // Callers can rely on preferred not being below min: 100 and 80 come out as 100 and 100.
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

void Update() {
    for (Canvas* canvas : Canvas::All()) canvas->Fit();
    for (int round = 0; round < MAX_ROUNDS; ++round) {
        // A round that finds nothing ends the loop. Controllers still outdated after the last
        // round are tried again in the next call.
        if (!RebuildOutdated()) break;
    }
}

}  // namespace Engine::Layout
