/*
 * Shows and hides a screen by switching its canvas around an overridable animation. `Show` and
 * `Hide` start `Co_Sequence` on the interface manager, so that must exist first. The enabled
 * canvas is itself the record of being shown, and `m_SequenceInProgress` keeps sequences from
 * overlapping.
 */
#include "templates/core/BaseCanvas.h"

#include <optional>

#include "engine/core/ScopeExit.h"
#include "engine/scene/Methods.h"
#include "engine/ui/Canvas.h"
#include "templates/core/CoreInterfaceManager.h"
#include "templates/core/InputLock.h"

namespace Kestrune::Templates::Core {

using namespace Engine;

void BaseCanvas::Describe(Fields<BaseCanvas>& fields) {
    fields.Add("m_LockInputsDuringSequence", &BaseCanvas::m_LockInputsDuringSequence);
    fields.Add("m_BroadcastMessages", &BaseCanvas::m_BroadcastMessages);
}

void BaseCanvas::Initialize() {
    // The flag is set before the object is activated, so a nested call during activation returns
    // at once.
    if (std::exchange(m_Initialized, true)) return;
    Object().SetActive(true);
    // Set directly and not through `Switch`, so the initial hiding sends no "OnHide".
    GetCanvas().SetEnabled(false);
}

void BaseCanvas::Show() {
    if (Shown() || m_SequenceInProgress) return;
    // The manager runs the routine, which uses this screen throughout; the handle is kept so that
    // the destructor can stop it.
    m_Sequence = CoreInterfaceManager::Instance()->StartRoutine(Co_Sequence(true));
}

void BaseCanvas::Hide() {
    if (!Shown() || m_SequenceInProgress) return;
    m_Sequence = CoreInterfaceManager::Instance()->StartRoutine(Co_Sequence(false));
}

bool BaseCanvas::Shown() const {
    return GetCanvas().Enabled();
}

Canvas& BaseCanvas::GetCanvas() const {
    if (!m_Canvas) m_Canvas = GetComponent<Canvas>();
    return *m_Canvas;
}

Routine BaseCanvas::Co_Sequence(bool show) {
    m_SequenceInProgress = true;
    // Lives in the routine's frame, so input stays locked across the waits below and is freed when
    // the routine ends.
    std::optional<InputLock> lock;
    if (m_LockInputsDuringSequence) lock.emplace(Object().Name());
    const ScopeExit finish([this] { m_SequenceInProgress = false; });

    if (show) {
        // The canvas goes on before the showing animation and off after the hiding one, so both
        // can be seen.
        Switch(true);
        co_await _Show();
    } else {
        co_await _Hide();
        Switch(false);
    }
}

void BaseCanvas::Switch(bool on) {
    GetCanvas().SetEnabled(on);
    if (m_BroadcastMessages) BroadcastMessage(Object(), on ? "OnShow" : "OnHide");
}

}  // namespace Kestrune::Templates::Core
