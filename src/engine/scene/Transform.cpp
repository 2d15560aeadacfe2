/*
 * Stores placement relative to the parent and derives world values from it on demand. Setters
 * write the local value and mark the transform and its descendants stale; the next read of a world
 * value recomputes it, parents first. World setters convert through the parent and end in the
 * local ones. Changes of parent go through `World`, while sibling order is edited here.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/scene/World.h"

namespace Engine {

namespace {

/// `value / scale`, with `fallback` along the axes that the scale has flattened.
Vec3 Unscale(Vec3 value, Vec3 scale, Vec3 fallback) {
    // With value (6, 5, 8), scale (2, 0, 4) and fallback (1, 1, 1) the result is (3, 1, 2).
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(scale[axis]) > 1e-12f) fallback[axis] = value[axis] / scale[axis];
    }
    return fallback;
}

}  // namespace

void Transform::Describe(Fields<Transform>& fields) {
    fields.Add("position", &Transform::m_LocalPosition);
    fields.Add("rotation", &Transform::m_LocalRotation);
    fields.Add("scale", &Transform::m_LocalScale);
    // Loaded fields are written without the setters, so the cache has to be marked stale
    // afterwards.
    fields.AfterLoad(&Transform::Invalidate);
}

void Transform::SetParent(Ref<Transform> parent, Keep keep) {
    if (parent.Get() == m_Parent) return;
    // `IsChildOf` is also true of the transform itself, so it cannot become its own parent either.
    if (parent && parent->IsChildOf(*this)) throw ArgumentError("An object cannot become its own descendant");
    // Read before the move, since afterwards these would be derived from the new parent.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    World::Reparent(*this, parent.Get(), [&] {
        if (keep == Keep::Local) return;
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 2 under a parent of scale 4 becomes 0.5 locally. Along an axis that the
        // parent flattens, the local scale stays.
        SetLocalScale(m_Parent ? Unscale(scale, m_Parent->WorldScale(), m_LocalScale) : scale);
    });
}

Transform& Transform::Root() {
    return m_Parent ? m_Parent->Root() : *this;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsChildOf(ancestor));
}

Transform& Transform::Child(int index) const {
    if (index < 0 || index >= ChildCount())
        throw OutOfRangeError(fmt::format("{} has no child {}", Object().Path(), index));
    return *m_Children[index];
}

std::vector<Ref<Transform>> Transform::Children() const {
    return {m_Children.begin(), m_Children.end()};
}

Ref<Transform> Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Transform* child : m_Children) {
        if (child->Object().Name() != path.substr(0, slash)) continue;
        if (slash == path.npos) return child;
        // Siblings may share a name: when the first "Panel" has no "Button", the next "Panel" is
        // tried.
        if (const Ref<Transform> found = child->Find(path.substr(slash + 1))) return found;
    }
    return {};
}

int Transform::SiblingIndex() const {
    const std::vector<Transform*>& siblings = World::Siblings(*this);
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>& siblings = World::Siblings(*this);
    if (std::erase(siblings, this) == 0) return;
    // The index counts places among the other siblings, since this one is already out. Moving A to
    // 1 in A, B, C gives B, A, C; anything above 2 puts it last.
    siblings.insert(siblings.begin() + Clamp<std::ptrdiff_t>(index, 0, std::ssize(siblings)), this);
    ++World::s_StructureVersion;
}

void Transform::Place(Vec3 localPosition) {
    if (std::exchange(m_LocalPosition, localPosition) != localPosition) Invalidate();
}

// `OnMoved` is called even when the position is the same as before, unlike `Invalidate`.
void Transform::SetLocalPosition(Vec3 position) {
    Place(position);
    OnMoved();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (std::exchange(m_LocalRotation, rotation) != rotation) Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (std::exchange(m_LocalScale, scale) != scale) Invalidate();
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(m_Parent ? m_Parent->ToLocal(position, m_LocalPosition) : position);
}

void Transform::SetRotation(Quat rotation) {
    // The conjugate of a unit quaternion is its inverse, so this takes the parent's rotation off
    // the world one. Normalizing keeps rounding errors from adding up.
    SetLocalRotation(m_Parent ? glm::normalize(glm::conjugate(m_Parent->Rotation()) * rotation) : rotation);
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    return ToLocal(world, {});
}

// `fallback` is a point in this transform's space that supplies the axes flattened by scale. On
// the way up it is converted to the parent's space, so each ancestor can fall back on it as well.
// Without flattening it has no effect: for a root at x = 10 with scale 2, world x = 16 gives 3.
Vec3 Transform::ToLocal(Vec3 world, Vec3 fallback) const {
    // Step by step and not by the inverse matrix, which a scale of zero along one axis would spoil for all three.
    const Vec3 inParent =
        m_Parent ? m_Parent->ToLocal(world, m_LocalPosition + m_LocalRotation * (m_LocalScale * fallback)) : world;
    return Unscale(glm::conjugate(m_LocalRotation) * (inParent - m_LocalPosition), m_LocalScale, fallback);
}

void Transform::NotifyChildren() {
    for (Transform* child : m_Children) child->FollowParent();
}

void Transform::Invalidate() {
    // A stale transform has only stale descendants, so the walk can end here and repeated moves
    // between two reads cost little.
    if (std::exchange(m_Stale, true)) return;
    for (Transform* child : m_Children) child->Invalidate();
}

void Transform::Refresh() const {
    m_LocalToWorld = ComposeMatrix(m_LocalPosition, m_LocalRotation, m_LocalScale);
    m_WorldRotation = m_LocalRotation;
    m_WorldScale = m_LocalScale;
    if (m_Parent) {
        // Refreshing the parent first keeps the rule that no fresh transform has a stale ancestor,
        // on which the early return in `Invalidate` relies.
        const Transform& parent = m_Parent->Refreshed();
        m_LocalToWorld = parent.m_LocalToWorld * m_LocalToWorld;
        m_WorldRotation = parent.m_WorldRotation * m_WorldRotation;
        m_WorldScale *= parent.m_WorldScale;
    }
    // Counts recomputations and not setter calls: three moves between two readings raise it by
    // one.
    ++m_WorldVersion;
    m_Stale = false;
}

}  // namespace Engine
