/*
 * Gives each `Referable` a slot in one global table, where handles look it up by index and
 * generation. Retiring an object raises its slot's generation, so older handles stop matching even
 * when the slot is reused: after index 5, generation 0 retires, the next object there gets
 * generation 1. Free slots form a list through `nextFree`, ended by 0.
 */
#include "engine/core/Ref.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/TypeName.h"

namespace Engine {

namespace {

// The table needs no constructor and is never freed, so handles work in static objects at both ends of the process.
constexpr std::uint32_t FIRST_CAPACITY = 4096;
constinit Detail::HandleSlot s_FirstSlots[FIRST_CAPACITY]{};
constinit std::uint32_t s_Capacity = FIRST_CAPACITY;
constinit std::uint32_t s_Used = 1;
constinit std::uint32_t s_FirstFree = 0;
constinit std::size_t s_LiveCount = 0;

std::uint32_t TakeSlot() {
    using Detail::s_HandleSlots;
    if (const std::uint32_t index = s_FirstFree) {
        s_FirstFree = s_HandleSlots[index].nextFree;
        return index;
    }
    if (s_Used == s_Capacity) {
        auto* larger = new Detail::HandleSlot[s_Capacity *= 2]{};
        std::copy_n(s_HandleSlots, s_Used, larger);
        // The first table is a static array and must not be deleted.
        if (s_HandleSlots != s_FirstSlots) delete[] s_HandleSlots;
        s_HandleSlots = larger;
    }
    return s_Used++;
}

}  // namespace

constinit Detail::HandleSlot* Detail::s_HandleSlots = s_FirstSlots;

void Detail::ThrowNullReference(const std::type_info& type) {
    throw NullReferenceError("A handle to a missing or destroyed " + ShortTypeName(type) + " was used");
}

Referable::Referable() {
    m_Handle.index = TakeSlot();
    Detail::HandleSlot& slot = Detail::s_HandleSlots[m_Handle.index];
    slot.object = this;
    m_Handle.generation = slot.generation;
    ++s_LiveCount;
}

// Derived destructors have already run here, so handles stay true during them unless `Retire` was
// called earlier.
Referable::~Referable() {
    Retire();
}

void Referable::Retire() {
    // A second call finds the generation changed and stops, so a slot cannot enter the free list
    // twice.
    if (!m_Handle.Find()) return;
    Detail::s_HandleSlots[m_Handle.index] = {nullptr, m_Handle.generation + 1, s_FirstFree};
    s_FirstFree = m_Handle.index;
    --s_LiveCount;
}

std::string Referable::LogName() const {
    return ShortTypeName(typeid(*this));
}

std::size_t Referable::LiveCount() {
    return s_LiveCount;
}

}  // namespace Engine
