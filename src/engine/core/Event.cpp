/*
 * Keeps the subscribers as a shared list of shared entries. A raise walks its own snapshot, while
 * ending a subscription only sets a flag on the entry, which every snapshot sees.
 */
#include "engine/core/Event.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine {

namespace Detail {

void SubscriberList::Add(std::shared_ptr<Subscriber> subscriber) {
    if (!m_List) {
        m_List = std::make_shared<List>();
    } else if (m_List.use_count() > 1) {
        // A raise still holds the list, and changing it would invalidate that loop.
        m_List = std::make_shared<List>(*m_List);
    }
    std::erase_if(*m_List, [](const auto& entry) { return !entry->IsLive(); });
    m_List->push_back(std::move(subscriber));
}

void SubscriberList::Remove(Owner owner) {
    // Scoped entries have an empty owner, so an empty argument must not reach the comparison.
    if (!m_List || !owner) return;
    for (const auto& entry : *m_List) {
        if (entry->owner == owner) entry->ended = true;
    }
}

void SubscriberList::Clear() {
    if (!m_List) return;
    for (const auto& entry : *m_List) entry->ended = true;
    m_List.reset();
}

std::size_t SubscriberList::Count() const {
    return m_List ? std::ranges::count_if(*m_List, [](const auto& entry) { return entry->IsLive(); }) : 0;
}

void SubscriberList::Call(FunctionRef<void(Subscriber&)> call) const {
    const std::shared_ptr<const List> snapshot = m_List;
    if (!snapshot) return;
    for (const auto& entry : *snapshot) {
        // Checked just before each call, so an entry ended by an earlier subscriber is skipped.
        if (entry->IsLive()) Guarded(entry->owner, [&] { call(*entry); });
    }
}

}  // namespace Detail

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // The old subscription must end first, or it would stay live with no handle.
        End();
        m_Subscriber = std::move(other.m_Subscriber);
    }
    return *this;
}

void Subscription::End() {
    if (m_Subscriber) m_Subscriber->ended = true;
    m_Subscriber.reset();
}

}  // namespace Engine
