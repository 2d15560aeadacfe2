#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// What stays the same when an object gets another parent.
enum class Keep { World, Local };

/// An object's place in the hierarchy and in space. Every object has exactly one. World values are cached, so reading
/// them is cheap.
class Transform : public Component {
public:
    static void Describe(Fields<Transform>& fields);

    Ref<Transform> Parent() const { return m_Parent; }
    /// Becomes the last child, or a root for a false handle. Raises `ArgumentError` for one of its own descendants.
    void SetParent(Ref<Transform> parent, Keep keep = Keep::World);
    Transform& Root();
    /// Also true of the transform itself.
    bool IsChildOf(const Transform& ancestor) const;

    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    /// Raises `OutOfRangeError`.
    Transform& Child(int index) const;
    /// A copy of the list, so the hierarchy may change while you walk it.
    std::vector<Ref<Transform>> Children() const;
    /// The descendant at a path of child names, "Panel/Button", active or not.
    Ref<Transform> Find(std::string_view path) const;
    int SiblingIndex() const;
    /// Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    Vec3 LocalPosition() const { return m_LocalPosition; }
    Quat LocalRotation() const { return m_LocalRotation; }
    Vec3 LocalScale() const { return m_LocalScale; }
    Vec3 LocalEulerAngles() const { return ToEuler(m_LocalRotation); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const { return Refreshed().m_WorldRotation; }
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The product of the scales up to the root; exact unless a turned object has an unevenly scaled ancestor.
    Vec3 WorldScale() const { return Refreshed().m_WorldScale; }
    /// Along an axis that an ancestor scales to zero, the local position stays as it is.
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Right() const { return Rotation() * Vec3(1.f, 0.f, 0.f); }
    Vec3 Up() const { return Rotation() * Vec3(0.f, 1.f, 0.f); }
    Vec3 Forward() const { return Rotation() * Vec3(0.f, 0.f, 1.f); }

    const Mat4& LocalToWorld() const { return Refreshed().m_LocalToWorld; }
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1.f); }
    /// 0 along an axis that is scaled to zero.
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// Rotation only.
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return glm::conjugate(Rotation()) * world; }

    /// Differs from its last reading whenever the world placement may have changed: how renderers and bodies notice.
    std::uint32_t WorldVersion() const { return Refreshed().m_WorldVersion; }

    /// This transform as a rectangle, or null.
    virtual RectTransform* AsRect() { return nullptr; }

protected:
    /// Sets the local position without `OnMoved`.
    void Place(Vec3 localPosition);
    /// The local position was set from outside.
    virtual void OnMoved() {}
    /// The parent, or the parent's rectangle, is another.
    virtual void FollowParent() {}
    void NotifyChildren();
    void Invalidate();

private:
    friend class World;

    const Transform& Refreshed() const {
        if (m_Stale) Refresh();
        return *this;
    }
    void Refresh() const;
    Vec3 ToLocal(Vec3 world, Vec3 fallback) const;

    Transform* m_Parent = nullptr;
    std::vector<Transform*> m_Children;
    Vec3 m_LocalPosition;
    Quat m_LocalRotation;
    Vec3 m_LocalScale{1.f};

    mutable Mat4 m_LocalToWorld;
    mutable Quat m_WorldRotation;
    mutable Vec3 m_WorldScale;
    mutable std::uint32_t m_WorldVersion = 0;
    mutable bool m_Stale = true;  ///< When set, it is set on all descendants too.
};

}  // namespace Engine
