#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace Engine {
class Canvas;
class Image;
class Text;
}  // namespace Engine

namespace tarnwick::ZUB::UI {

/// The counter of the player's keys, on a canvas of its own. It slides in to catch a key collected in the well, and
/// blinks when a lock asks for a key that the player lacks.
class KeyWidget : public Engine::Component {
public:
    static void Describe(Engine::Fields<KeyWidget>& fields);

private:
    void OnCreate() override;
    void OnStart() override { RefreshKeyDisplay(); }
    void OnDisable() override;

    void RefreshKeyDisplay();
    void RefreshKeys(int keyCount, std::optional<Engine::Vec3> worldPosition);
    void Blink();
    Engine::Routine Co_CatchKey(Engine::Vec3 worldPosition);
    Engine::Routine Co_Blink();

    Engine::Ref<Engine::Text> m_KeyCount;
    Engine::Ref<Engine::Image> m_Background;
    Engine::Ref<Engine::Canvas> m_Canvas;
    Engine::RoutineHandle m_BlinkRoutine;
};

}  // namespace tarnwick::ZUB::UI
