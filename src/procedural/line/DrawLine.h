#pragma once

#include <vector>

#include "controls/hub/IControllable.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/RectTransform.h"

namespace Kestrune::DrawLine {

/// Lets one finger draw lines in the world's x-y plane, as an orthographic camera sees it. Each stroke is a copy of the
/// line template under this object, and with "m_Use2DCollider" an obstacle too.
class DrawLine final : public Engine::Component, public Controls::IControllable {
public:
    static void Describe(Engine::Fields<DrawLine>& fields);

    void StartControls();
    void StopControls();
    bool IsInputAllowed(Engine::Vec2 screenPosition) const;

    /// Starts a stroke, with that point twice.
    void CreateLine(Engine::Vec2 screenPosition);
    /// Extends the stroke.
    void UpdateLine(Engine::Vec2 worldPosition);
    void UpdateCollider();
    /// Destroys every child of the object.
    void Clear();

    Engine::Ref<Engine::SceneObject> GetCurrentLine() const { return m_CurrentLine; }
    /// For the lines drawn from now on.
    void SetMaterial(Engine::Ref<Engine::Material> material) { m_Material = material; }

    void ResetInputs() override { m_InputID = NO_FINGER; }
    void NotifyInputPressed(int inputId, Engine::Vec2 position, float timeStamp) override;
    void NotifyInputMoved(int inputId, Engine::Vec2 position, Engine::Vec2 delta, float timeStamp) override;
    void NotifyInputHeld(int, Engine::Vec2, float) override {}
    void NotifyInputReleased(int inputId, Engine::Vec2 position, float timeStamp) override;
    void NotifyAttitudeChanged(Engine::Quat, float) override {}

private:
    static constexpr int NO_FINGER = -1;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    Engine::Vec2 ToWorld(Engine::Vec2 screenPosition) const;

    bool m_Use2DCollider = false;
    bool m_EraseOnNewDraw = false;
    bool m_EraseOnRelease = false;
    bool m_StandaloneControls = true;  ///< Whether it registers with the input hub and pumps it by itself.
    Engine::Ref<Engine::RectTransform> m_ScreenRegion;
    Engine::Ref<Engine::SceneObject> m_LineTemplate;
    Engine::Ref<Engine::Material> m_Material;
    Engine::Ref<Engine::Camera> m_Camera;

    Engine::Ref<Engine::SceneObject> m_CurrentLine;
    Engine::Ref<Engine::LineRenderer> m_LineRenderer;
    Engine::Ref<Engine::EdgeCollider2D> m_EdgeCollider;
    int m_InputID = NO_FINGER;
    std::vector<Engine::Vec2> m_FingerPositions;
};

}  // namespace Kestrune::DrawLine
