/*
 * Keeps one list of components per update phase and calls that phase's update on the entries. A
 * component stores its own index in each list, so removal finds the entry without a search and
 * just nulls it. Run closes such gaps before it starts to walk, not during the walk.
 */
#include "engine/scene/UpdateList.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace Engine {

UpdateList UpdateList::s_Fixed(Fixed);
UpdateList UpdateList::s_Normal(Normal);
UpdateList UpdateList::s_Late(Late);

void UpdateList::AddToAll(Component& component) {
    for (UpdateList* list : {&s_Fixed, &s_Normal, &s_Late}) list->Add(component);
}

void UpdateList::RemoveFromAll(Component& component) {
    for (UpdateList* list : {&s_Fixed, &s_Normal, &s_Late}) list->Remove(component);
}

void UpdateList::Add(Component& component) {
    std::int32_t& place = component.m_UpdateSlots[m_Slot];
    // Turns away both a component already in the list and one that Exclude has barred.
    if (place != Component::UNLISTED) return;
    place = static_cast<std::int32_t>(m_Components.size());
    m_Components.push_back(&component);
}

void UpdateList::Remove(Component& component) {
    std::int32_t& place = component.m_UpdateSlots[m_Slot];
    if (place < 0) return;
    m_Components[std::exchange(place, Component::UNLISTED)] = nullptr;
    m_HasGaps = true;
}

void UpdateList::Exclude(Component& component) {
    Remove(component);
    // Comes after Remove, which would otherwise overwrite the mark with UNLISTED and let Add in
    // again.
    component.m_UpdateSlots[m_Slot] = Component::NEVER_LISTED;
}

void UpdateList::CloseGaps() {
    std::erase(m_Components, nullptr);
    std::int32_t place = 0;
    for (Component* component : m_Components) component->m_UpdateSlots[m_Slot] = place++;
    m_HasGaps = false;
}

template <void (Component::*UPDATE)()>
void UpdateList::CallEach() {
    // The count is taken once, so entries appended by a callback wait. Indexing also survives the
    // reallocation that such an append may cause.
    for (std::size_t i = 0, count = m_Components.size(); i < count; ++i) {
        Component* component = m_Components[i];
        if (!component) continue;
        // `Guarded` by hand: this is the runtime's hottest loop, and it need not make a handle until something fails.
        try {
            (component->*UPDATE)();
        } catch (...) {
            Log::CurrentException(component);
        }
    }
}

void UpdateList::Run() {
    if (m_HasGaps) CloseGaps();
    switch (m_Slot) {
        case Fixed: return CallEach<&Component::OnFixedUpdate>();
        case Normal: return CallEach<&Component::OnUpdate>();
        case Late: return CallEach<&Component::OnLateUpdate>();
    }
}

}  // namespace Engine
