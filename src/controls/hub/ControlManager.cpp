/*
 * Carries input from the sources to the listeners. `ManualUpdate` lets each source read its
 * device, the sources call the `NotifyInput...` methods, and those go through `Notify`, the one
 * place where locks are checked and listener errors are contained. The set of lock names also
 * decides whether the main UI blocks raycasts, which changes only with the first lock and the last
 * release.
 */
#include "controls/hub/ControlManager.h"

#include <algorithm>

#include "controls/hub/MobileGameController.h"
#include "controls/recorder/RecordedInputPlaybackController.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "foundation/core/Debug.h"

namespace Kestrune::Controls {

using namespace Engine;

ControlManager::ControlManager() {
    m_EnabledControls.push_back(std::make_unique<MobileGameController>());
    m_EnabledControls.push_back(std::make_unique<RecordedInputPlaybackController>());
}

void ControlManager::AddControllable(Ref<IControllable> listener) {
    if (!listener) throw ArgumentNullError("A listener of the input hub must be a living Referable");
    // A listener already in the list is left as it is, without a reset, so fingers it is following
    // are not interrupted.
    if (std::ranges::count(m_Controllables, listener) > 0)
        return Debug::LogWarning("Adding an already added controller !");
    m_Controllables.push_back(listener);
    listener->ResetInputs();
}

void ControlManager::RemoveControllable(Ref<IControllable> listener) {
    if (!listener || std::ranges::count(m_Controllables, listener) == 0) {
        return Debug::LogWarning("Removing an unknown controller !");
    }
    // Called directly and not through `Notify`, which is silent under a lock, so a listener that
    // leaves is reset even then.
    listener->ResetInputs();
    std::erase(m_Controllables, listener);
}

void ControlManager::SetExclusiveControllable(Ref<IControllable> listener) {
    // Each listener is taken off the list before its reset, and the end is looked up anew each
    // time, so a reset may itself change the list. If the new listener was already present, it is
    // removed here too and the add below finds no duplicate.
    while (!m_Controllables.empty()) {
        const Ref<IControllable> last = m_Controllables.back();
        m_Controllables.pop_back();
        if (last) last->ResetInputs();
    }
    AddControllable(listener);
}

void ControlManager::SetMainUIObject(SceneObject& object) {
    m_MainUICanvasGroup = object.GetComponent<CanvasGroup>();
    if (!m_MainUICanvasGroup) m_MainUICanvasGroup = object.AddComponent<CanvasGroup>();
}

void ControlManager::AddLock(const std::string& name) {
    if (!Locked()) {
        // Must precede the insertion below: once a name is in the set, `Notify` drops everything,
        // and listeners would keep their fingers in progress.
        ResetInputs();
        if (m_MainUICanvasGroup) m_MainUICanvasGroup->SetBlocksRaycasts(false);
    }
    m_Locks.insert(name);
}

void ControlManager::ReleaseLock(const std::string& name) {
    // With "popup" and "tutorial" held, releasing "popup" changes nothing in the UI, and releasing
    // "tutorial" makes it block raycasts again. A name that is not held has no effect.
    if (m_Locks.erase(name) > 0 && !Locked() && m_MainUICanvasGroup) m_MainUICanvasGroup->SetBlocksRaycasts(true);
}

void ControlManager::ResetInputs() {
    Notify([](IControllable& listener) { listener.ResetInputs(); });
}

void ControlManager::ManualUpdate() {
    // References to destroyed listeners compare equal to null. They are purged before the sources
    // run, so that this does not shift the indices of the notifications those send.
    std::erase(m_Controllables, nullptr);
    for (const auto& source : m_EnabledControls) source->ManualUpdate();
}

void ControlManager::EnableGyroscope() {
    for (const auto& source : m_EnabledControls) source->EnableGyroscope();
}

void ControlManager::DisableGyroscope() {
    for (const auto& source : m_EnabledControls) source->DisableGyroscope();
}

void ControlManager::NotifyInputPressed(int inputId, Vec2 position, float timeStamp) {
    Notify([&](IControllable& listener) { listener.NotifyInputPressed(inputId, position, timeStamp); });
}

void ControlManager::NotifyInputMoved(int inputId, Vec2 position, Vec2 delta, float timeStamp) {
    Notify([&](IControllable& listener) { listener.NotifyInputMoved(inputId, position, delta, timeStamp); });
}

void ControlManager::NotifyInputHeld(int inputId, Vec2 position, float timeStamp) {
    Notify([&](IControllable& listener) { listener.NotifyInputHeld(inputId, position, timeStamp); });
}

void ControlManager::NotifyInputReleased(int inputId, Vec2 position, float timeStamp) {
    Notify([&](IControllable& listener) { listener.NotifyInputReleased(inputId, position, timeStamp); });
}

void ControlManager::NotifyAttitudeChanged(Quat orientation, float timeStamp) {
    Notify([&](IControllable& listener) { listener.NotifyAttitudeChanged(orientation, timeStamp); });
}

void ControlManager::Notify(FunctionRef<void(IControllable&)> call) {
    if (Locked()) return;
    // By index, because a listener may change the list.
    for (std::size_t i = 0; i < m_Controllables.size(); ++i) {
        // The copy keeps the reference usable if the call makes the vector reallocate. The size is
        // read anew in each round, so a listener added during the loop gets this event as well.
        if (const Ref<IControllable> listener = m_Controllables[i])
            Guarded(listener.As<Referable>(), [&] { call(*listener); });
    }
}

bool ControlManager::IsPointerOverUIObject(Vec2 position) {
    return static_cast<bool>(GetCurrentUIObject(position));
}

Ref<SceneObject> ControlManager::GetCurrentUIObject(Vec2 position) {
    return EventSystem::RaycastUI(position).object;
}

Vec2 ControlManager::ScreenToViewportPoint(Vec2 pixels) {
    // On a 1080 x 1920 screen, pixel (540, 480) becomes (0.5, 0.25).
    return pixels / Vec2(Screen::Size());
}

Vec2 ControlManager::ScreenToCmPoint(Vec2 pixels) {
    // Pixels over dots per inch gives inches: at 320 dpi, 640 pixels are 2 inches, or 5.08 cm.
    return pixels / Screen::Dpi() * INCH;
}

}  // namespace Kestrune::Controls
