#include "engine/ui/CanvasContents.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EnabledComponents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectUtility.h"

namespace Engine {

namespace {

bool Contains(const RectTransform& rect, Vec4 inset, Vec3 world) {
    const Vec3 scale = rect.WorldScale();
    return scale.x != 0.f && scale.y != 0.f &&
           RectUtility::Inset(rect.GetRect(), inset).Contains(rect.InverseTransformPoint(world));
}

}  // namespace

void CanvasContents::Refresh(Canvas& canvas) {
    if (m_IsValid && m_StructureVersion == Scene::StructureVersion()) return;
    m_IsValid = true;
    m_StructureVersion = Scene::StructureVersion();
    m_Items.clear();
    m_Groups.clear();
    m_Clips.clear();
    Collect(canvas.GetTransform(), {.group = AddGroupsAbove(canvas.GetTransform())}, canvas);
}

int CanvasContents::AddGroup(CanvasGroup& group, int outer) {
    m_Groups.push_back({&group, group.IgnoresParentGroups() ? NONE : outer});
    return static_cast<int>(m_Groups.size()) - 1;
}

int CanvasContents::AddGroupsAbove(const Transform& transform) {
    const Transform* parent = transform.Parent().Get();
    if (!parent) return NONE;
    const int outer = AddGroupsAbove(*parent);
    CanvasGroup* group = FindEnabled<CanvasGroup>(parent->Object());
    return group ? AddGroup(*group, outer) : outer;
}

void CanvasContents::Collect(Transform& transform, Item context, const Canvas& owner) {
    const SceneObject& object = transform.Object();
    if (!object.ActiveInHierarchy()) return;
    if (const Canvas* canvas = object.GetComponent<Canvas>().Get()) {
        if (canvas != &owner && (!canvas->Enabled() || canvas->OverrideSorting())) return;
        context.hittable = FindEnabled<GraphicRaycaster>(object) != nullptr;
    }
    if (CanvasGroup* group = FindEnabled<CanvasGroup>(object)) context.group = AddGroup(*group, context.group);

    if (RectTransform* rect = transform.AsRect()) {
        const Mask* mask = FindEnabled<Mask>(object);
        Graphic* shape = nullptr;
        ForEachEnabled<Graphic>(object, [&](Graphic& graphic) {
            m_Items.push_back({&graphic, context.group, context.clip, !mask || mask->ShowGraphic(), context.hittable});
            if (mask) shape = &graphic;
        });
        const RectMask* rectMask = FindEnabled<RectMask>(object);
        if (mask || rectMask) {
            m_Clips.push_back({rect, rectMask ? rectMask->Padding() : Vec4(), shape, context.clip});
            context.clip = static_cast<int>(m_Clips.size()) - 1;
        }
    }
    for (int i = 0; i < transform.ChildCount(); ++i) Collect(transform.Child(i), context, owner);
}

float CanvasContents::AlphaOf(const Item& item) const {
    float alpha = 1.f;
    for (int i = item.group; i != NONE; i = m_Groups[i].outer) alpha *= m_Groups[i].group->Alpha();
    return alpha;
}

bool CanvasContents::IsHit(const Item& item, Vec3 world) const {
    const Graphic& graphic = *item.graphic;
    if (!item.hittable || !graphic.RaycastTarget()) return false;
    for (int i = item.group; i != NONE; i = m_Groups[i].outer) {
        if (!m_Groups[i].group->BlocksRaycasts()) return false;
    }
    for (int i = item.clip; i != NONE; i = m_Clips[i].outer) {
        if (!Contains(*m_Clips[i].rect, m_Clips[i].padding, world)) return false;
    }
    return Contains(graphic.GetRectTransform(), -graphic.RaycastPadding(), world);
}

Graphic* CanvasContents::HitTest(Vec3 world) const {
    for (auto item = m_Items.rbegin(); item != m_Items.rend(); ++item) {
        if (IsHit(*item, world)) return item->graphic;
    }
    return nullptr;
}

}  // namespace Engine
