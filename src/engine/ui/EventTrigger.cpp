/*
 * Runs the calls that the stored data binds to an event's name, then raises the event for
 * subscribers. Names are checked after loading, so a misspelt one fails there instead of silently
 * never firing.
 */
#include "engine/ui/EventTrigger.h"

#include <fmt/format.h>

#include "engine/core/Enums.h"
#include "engine/core/Errors.h"
#include "engine/ui/BoundCalls.h"

namespace Engine {

void EventTrigger::Describe(Fields<EventTrigger>& fields) {
    fields.Add("calls", &EventTrigger::m_Calls);
    fields.AfterLoad(&EventTrigger::CheckNames);
}

void EventTrigger::CheckNames() {
    for (const auto& [name, calls] : m_Calls) {
        if (!ParseEnum<PointerEventType>(name)) throw FormatError(fmt::format("\"{}\" is no pointer event.", name));
    }
}

void EventTrigger::RemoveAll(PointerEventType type) {
    On(type).Clear();
    m_Calls.erase(EnumName(type));
}

void EventTrigger::Pass(PointerEventType type, const PointerData& pointer) {
    // Looked up with find, so an event without bound calls adds no empty entry.
    if (const auto bound = m_Calls.find(EnumName(type)); bound != m_Calls.end()) CallAll(bound->second, this);
    On(type).Raise(pointer);
}

}  // namespace Engine
