/*
 * Passes a component's requests on to where the state is kept: enabling to `World`, routines to
 * `RoutineScheduler`, delayed calls to `DelayedCalls`, and the default update methods to
 * `UpdateList`.
 */
#include "engine/scene/Component.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/TypeName.h"
#include "engine/scene/DelayedCalls.h"
#include "engine/scene/Methods.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/UpdateList.h"
#include "engine/scene/World.h"

namespace Engine {

std::string Component::LogName() const {
    return m_Object ? m_Object->Path() + ":" + ShortTypeName(typeid(*this)) : Referable::LogName();
}

void Component::SetEnabled(bool enabled) {
    // Before creation only the flag is stored; `TreeCopy` relies on that to set it on dormant
    // copies.
    if (std::exchange(m_Enabled, enabled) != enabled && m_Created) World::Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return RoutineScheduler::Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    RoutineScheduler::StopAll(*this);
}

void Component::Invoke(std::function<void()> call, float delay) {
    DelayedCalls::Add(this, delay, std::move(call));
}

void Component::Invoke(std::string_view method, float delay) {
    const Detail::Method* found = Detail::FindMethod(*this, method);
    if (!found) throw KeyNotFoundError(fmt::format("{} has no registered method \"{}\"", LogName(), method));
    // The lookup is done by now, so an unknown name raises here and not after the delay. `found`
    // stays valid while it waits, because the method table is a multimap, whose entries keep their
    // addresses.
    Invoke([this, found] { found->call(*this, {}); }, delay);
}

void Component::CancelInvoke() {
    DelayedCalls::Cancel(this);
}

void Component::OnFixedUpdate() {
    UpdateList::s_Fixed.Exclude(*this);
}

void Component::OnUpdate() {
    UpdateList::s_Normal.Exclude(*this);
}

void Component::OnLateUpdate() {
    UpdateList::s_Late.Exclude(*this);
}

}  // namespace Engine
