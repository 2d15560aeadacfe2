#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace Engine {

class Referable;

namespace Detail {

struct HandleSlot {
    Referable* object;
    std::uint32_t generation;
    std::uint32_t nextFree;
};

/// Slot 0 is never given out, so a default handle finds nothing there.
extern HandleSlot* s_HandleSlots;

struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    Referable* Find() const {
        const HandleSlot& slot = s_HandleSlots[index];
        return slot.generation == generation ? slot.object : nullptr;
    }
};

[[noreturn]] void ThrowNullReference(const std::type_info& type);

}  // namespace Detail

/// Base of everything that a `Ref` can point at: scene objects, components, assets, and any plain class that wants to
/// own subscriptions or tweens. It can live anywhere (a member, a `unique_ptr`, the stack). Main thread only.
class Referable {
public:
    Referable();
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable();

    /// A number that no other object of this process has or will have.
    std::int64_t InstanceId() const { return std::int64_t{m_Handle.generation} << 32 | m_Handle.index; }

    /// How the log names this object: a scene path, an asset's name, or else its class.
    virtual std::string LogName() const;

    /// How many objects have a true handle. It stays flat when nothing leaks.
    static std::size_t LiveCount();

protected:
    /// Makes every handle false now, ahead of the destructor.
    void Retire();

private:
    template <class>
    friend class Ref;

    Detail::Handle m_Handle;
};

/// A non-owning handle (index and generation). A handle to something destroyed is false, and using a false handle
/// throws `NullReferenceError`, in every build.
///
///     Ref<Image> image = GetComponent<Image>();
///     if (image) image->SetColor(Color::White());
///
/// `T` is a `Referable`, or an interface that one implements. It may be incomplete where the handle is only stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U* object) {
        if constexpr (std::is_base_of_v<Referable, U>) {
            if (object) m_Handle = static_cast<const Referable*>(object)->m_Handle;
        } else if (const auto* referable = dynamic_cast<const Referable*>(object)) {
            m_Handle = referable->m_Handle;
        }
    }

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U& object) : Ref(&object) {}

    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(Ref<U> other) : m_Handle(other.m_Handle) {}

    explicit operator bool() const { return m_Handle.Find() != nullptr; }

    /// The object, or null. Do not keep the pointer beyond the present call.
    T* Get() const {
        if constexpr (std::is_base_of_v<Referable, T>) {
            return static_cast<T*>(m_Handle.Find());
        } else {
            return dynamic_cast<T*>(m_Handle.Find());
        }
    }

    T& operator*() const {
        T* object = Get();
        if (!object) Detail::ThrowNullReference(typeid(T));
        return *object;
    }

    T* operator->() const { return &**this; }

    /// The same object as a `U`; false when it is not one.
    template <class U>
    Ref<U> As() const {
        Ref<U> result;
        if (dynamic_cast<U*>(m_Handle.Find())) result.m_Handle = m_Handle;
        return result;
    }

    /// Equal when both point at the same living object or both are false. Equality thus changes when objects die:
    /// key tables by `InstanceId`, not by handle.
    friend bool operator==(const Ref& a, const Ref& b) { return a.m_Handle.Find() == b.m_Handle.Find(); }

private:
    template <class>
    friend class Ref;

    Detail::Handle m_Handle;
};

/// Whose subscription, tween or delayed call something is. It ends when its owner does.
using Owner = Ref<const Referable>;

}  // namespace Engine
