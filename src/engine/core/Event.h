#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/FunctionRef.h"
#include "engine/core/Ref.h"

namespace Engine {

namespace Detail {

struct Subscriber {
    virtual ~Subscriber() = default;
    bool IsLive() const { return !ended && (scoped || owner); }

    Owner owner;
    bool scoped = false;
    bool ended = false;
};

/// The part of `Event` that does not depend on its arguments.
class SubscriberList {
public:
    void Add(std::shared_ptr<Subscriber> subscriber);
    void Remove(Owner owner);
    void Clear();
    std::size_t Count() const;
    void Call(FunctionRef<void(Subscriber&)> call) const;

private:
    using List = std::vector<std::shared_ptr<Subscriber>>;
    std::shared_ptr<List> m_List;  ///< Shared with the raises under way, and copied before a change while it is.
};

}  // namespace Detail

/// A subscription that ends with this variable: for routines, tests and other code without a `Referable` of its own.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<Detail::Subscriber> subscriber) : m_Subscriber(std::move(subscriber)) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { End(); }

    void End();

private:
    std::shared_ptr<Detail::Subscriber> m_Subscriber;
};

/// A multicast event. `Raise` calls a snapshot of the subscribers in the order they came, and allocates nothing.
///
///     static inline Engine::Event<int> OnKeysChanged;
///     OnKeysChanged.Subscribe(this, &KeyWidget::RefreshKeys);
///
/// A subscription names its owner and ends with it, so one that is never removed cannot dangle. One added during a
/// raise is first called by the next; one ended during a raise is not called any more. An error in a subscriber is
/// logged and stops neither the others nor the raiser. The event itself may be destroyed during a raise.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(Event&&) = default;
    Event& operator=(Event&&) = default;

    void Subscribe(Owner owner, Handler handler) { Add(std::move(handler), owner, false); }

    /// Subscribes a method of the owner. The method takes the event's arguments, or none.
    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Subscribe(T* owner, Method method) {
        Subscribe(Owner(owner), [owner, method]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Method, T*, Args...>) {
                (owner->*method)(args...);
            } else {
                (owner->*method)();
            }
        });
    }

    Subscription SubscribeScoped(Handler handler) { return Subscription(Add(std::move(handler), {}, true)); }

    /// For static code, whose handler lives as long as the process.
    void SubscribeForever(Handler handler) { Add(std::move(handler), {}, true); }

    /// Ends every subscription of that owner.
    void Unsubscribe(Owner owner) { m_Subscribers.Remove(owner); }
    void Clear() { m_Subscribers.Clear(); }
    std::size_t SubscriberCount() const { return m_Subscribers.Count(); }

    void Raise(Args... args) const {
        m_Subscribers.Call([&](Detail::Subscriber& entry) { static_cast<Entry&>(entry).handler(args...); });
    }

private:
    struct Entry : Detail::Subscriber {
        Handler handler;
    };

    std::shared_ptr<Entry> Add(Handler handler, Owner owner, bool scoped) {
        auto entry = std::make_shared<Entry>();
        entry->owner = owner;
        entry->scoped = scoped;
        entry->handler = std::move(handler);
        m_Subscribers.Add(entry);
        return entry;
    }

    Detail::SubscriberList m_Subscribers;
};

}  // namespace Engine
