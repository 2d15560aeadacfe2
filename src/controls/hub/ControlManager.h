#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "controls/hub/BaseGameController.h"
#include "controls/hub/IControllable.h"
#include "engine/core/FunctionRef.h"
#include "engine/core/Ref.h"
#include "foundation/core/Singleton.h"

namespace Engine {
class CanvasGroup;
class SceneObject;
}  // namespace Engine

namespace Kestrune::Controls {

/// The one hub of touch input: it reads its sources and passes every event to its listeners, in the order they were
/// added. It has no update of its own, so one script of the scene pumps it:
///
///     void Board::OnCreate() { m_Controls.StartControls(); }
///     void Board::OnUpdate() { ControlManager::Instance().ManualUpdate(); }
///
/// While any named lock is held, events are dropped and the main UI lets touches through. Listeners may come and go
/// during a notification, one that is destroyed leaves by itself, and an error in one does not stop the others.
class ControlManager : public Core::Singletons::Singleton<ControlManager> {
public:
    static constexpr float INCH = 2.54f;  ///< In centimetres.

    ControlManager();

    /// Each resets the listener. Adding one twice or removing an unknown one only warns.
    void AddControllable(Engine::Ref<IControllable> listener);
    void RemoveControllable(Engine::Ref<IControllable> listener);
    /// Removes all listeners, the last first, and adds this one.
    void SetExclusiveControllable(Engine::Ref<IControllable> listener);

    bool Locked() const { return !m_Locks.empty(); }
    /// The object whose canvas group the locks switch off. It gets one if it has none.
    void SetMainUIObject(Engine::SceneObject& object);
    /// The first lock resets the listeners. A name is held once, however often it is added.
    void AddLock(const std::string& name);
    void ReleaseLock(const std::string& name);

    /// Does nothing while locked.
    void ResetInputs();
    /// Reads every source. Call it once a frame.
    void ManualUpdate();
    void EnableGyroscope();
    void DisableGyroscope();

    /// For the sources.
    void NotifyInputPressed(int inputId, Engine::Vec2 position, float timeStamp);
    void NotifyInputMoved(int inputId, Engine::Vec2 position, Engine::Vec2 delta, float timeStamp);
    void NotifyInputHeld(int inputId, Engine::Vec2 position, float timeStamp);
    void NotifyInputReleased(int inputId, Engine::Vec2 position, float timeStamp);
    void NotifyAttitudeChanged(Engine::Quat orientation, float timeStamp);

    static bool IsPointerOverUIObject(Engine::Vec2 position);
    /// The topmost UI object at that pixel; false when there is none.
    static Engine::Ref<Engine::SceneObject> GetCurrentUIObject(Engine::Vec2 position);
    /// As fractions of the screen.
    static Engine::Vec2 ScreenToViewportPoint(Engine::Vec2 pixels);
    static Engine::Vec2 GetScreenPosition(Engine::Vec2 pixels) { return ScreenToViewportPoint(pixels); }
    /// In centimetres.
    static Engine::Vec2 ScreenToCmPoint(Engine::Vec2 pixels);
    static Engine::Vec2 GetCmPosition(Engine::Vec2 pixels) { return ScreenToCmPoint(pixels); }

private:
    void Notify(Engine::FunctionRef<void(IControllable&)> call);

    std::vector<Engine::Ref<IControllable>> m_Controllables;
    std::vector<std::unique_ptr<BaseGameController>> m_EnabledControls;
    Engine::Ref<Engine::CanvasGroup> m_MainUICanvasGroup;
    std::set<std::string> m_Locks;
};

}  // namespace Kestrune::Controls
