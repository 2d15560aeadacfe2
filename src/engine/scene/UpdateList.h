#pragma once

#include <vector>

namespace Engine {

class Component;

/// The components that get one of the three updates, in the order they became ready. For the runtime's own use.
class UpdateList {
public:
    static UpdateList s_Fixed;
    static UpdateList s_Normal;
    static UpdateList s_Late;

    static void AddToAll(Component& component);
    static void RemoveFromAll(Component& component);

    /// The component has no update for this phase, and will never be listed here again.
    void Exclude(Component& component);

    /// Those added meanwhile wait for the next run; those removed meanwhile are skipped.
    void Run();

private:
    enum Slot { Fixed, Normal, Late };

    explicit UpdateList(Slot slot) : m_Slot(slot) {}

    void Add(Component& component);
    void Remove(Component& component);
    void CloseGaps();
    template <void (Component::*UPDATE)()>
    void CallEach();

    Slot m_Slot;
    std::vector<Component*> m_Components;  ///< Null where one was removed.
    bool m_HasGaps = false;
};

}  // namespace Engine
