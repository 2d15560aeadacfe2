/*
 * Funnels the pointer callbacks into one private Pass, which runs the stored calls of that event
 * type and then its subscribers. The stored calls are keyed by the event's name and the
 * subscribers by its enum value, so both tables depend on how PointerEventType is declared. A new
 * kind of event needs a handler base, an override that passes its type, and room in the array.
 */
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Methods.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {

/// Takes every pointer event on its object, so none reaches an ancestor, and passes it to listeners.
///
///     "EventTrigger": {"calls": {"PointerDown": [{"target": "Ship", "method": "Fire"}]}}
///     trigger->On(PointerEventType::Drag).Subscribe(this, &Map::Pan);
class EventTrigger : public Component,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public InitializePotentialDragHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler,
                     public ScrollHandler {
public:
    static void Describe(Fields<EventTrigger>& fields);

    // The enum value is the index, so the event exists before anyone subscribes, and the reference
    // holds for as long as the component does.
    Event<const PointerData&>& On(PointerEventType type) { return m_Events[static_cast<std::size_t>(type)]; }
    /// Removes the subscribers and the bound calls of that event.
    void RemoveAll(PointerEventType type);

    void OnPointerEnter(const PointerData& pointer) override { Pass(PointerEventType::PointerEnter, pointer); }
    void OnPointerExit(const PointerData& pointer) override { Pass(PointerEventType::PointerExit, pointer); }
    void OnPointerDown(const PointerData& pointer) override { Pass(PointerEventType::PointerDown, pointer); }
    void OnPointerUp(const PointerData& pointer) override { Pass(PointerEventType::PointerUp, pointer); }
    void OnPointerClick(const PointerData& pointer) override { Pass(PointerEventType::PointerClick, pointer); }
    void OnInitializePotentialDrag(const PointerData& pointer) override {
        Pass(PointerEventType::InitializePotentialDrag, pointer);
    }
    void OnBeginDrag(const PointerData& pointer) override { Pass(PointerEventType::BeginDrag, pointer); }
    void OnDrag(const PointerData& pointer) override { Pass(PointerEventType::Drag, pointer); }
    void OnEndDrag(const PointerData& pointer) override { Pass(PointerEventType::EndDrag, pointer); }
    void OnScroll(const PointerData& pointer) override { Pass(PointerEventType::Scroll, pointer); }

private:
    void Pass(PointerEventType type, const PointerData& pointer);
    // Runs after loading and throws FormatError at the first key that names no PointerEventType.
    void CheckNames();

    // Keys are enumerator names such as PointerDown, which is also how EnumName spells them when
    // Pass looks one up.
    std::map<std::string, std::vector<BoundCall>> m_Calls;
    // Sized by Scroll, which must keep the highest value in PointerEventType; On would index past
    // the end for any value above it.
    std::array<Event<const PointerData&>, static_cast<std::size_t>(PointerEventType::Scroll) + 1> m_Events;
};

}  // namespace Engine
