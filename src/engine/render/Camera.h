#pragma once

#include <optional>
#include <span>

#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace Engine {

/// Implemented by components that rework the picture of the camera on their object. They run in their order on the
/// object, while enabled. Both textures are as large as the camera's viewport.
class ImageEffect {
public:
    /// Must fill `destination`.
    virtual void OnRenderImage(RenderTexture& source, RenderTexture& destination) = 0;

protected:
    ~ImageEffect() = default;
};

/// Draws the scene as seen along its object's z axis. Cameras draw in order of `depth`, each over those before it.
/// Screen points are pixels of the target from its bottom-left corner; their z is the distance in front of the camera.
///
/// Stored: "orthographic", "orthographicSize", "fieldOfView", "near", "far", "viewport", "cullingMask", "depth",
/// "clear", "background", "target", "main".
class Camera final : public Component {
public:
    /// Before other components, which may then ask for `Main` as they are created.
    static constexpr int CREATION_ORDER = -1000;

    static void Describe(Fields<Camera>& fields);

    /// The first enabled camera that draws to the screen and does not say "main": false. False when there is none.
    static Ref<Camera> Main();
    /// The enabled cameras, in the order they were enabled.
    static std::span<Camera* const> All();

    bool Orthographic() const { return m_Orthographic; }
    void SetOrthographic(bool orthographic) { m_Orthographic = orthographic; }
    /// Half the height of the view, in world units.
    float OrthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float size) { m_OrthographicSize = size; }
    /// Vertical, in degrees.
    float FieldOfView() const { return m_FieldOfView; }
    void SetFieldOfView(float degrees) { m_FieldOfView = degrees; }
    float NearPlane() const { return m_Near; }

    /// As fractions of the target. What lies outside the target is cut off.
    const Rect& Viewport() const { return m_Viewport; }
    void SetViewport(Rect viewport) { m_Viewport = viewport; }
    /// At least 1 by 1.
    PixelRect PixelViewport() const;
    /// Width over height.
    float Aspect() const;

    LayerMask CullingMask() const { return m_CullingMask; }
    void SetCullingMask(LayerMask mask) { m_CullingMask = mask; }
    float Depth() const { return m_Depth; }
    /// Whether the viewport is first filled with the background colour.
    bool Clears() const { return m_Clears; }
    Color Background() const { return m_Background; }
    void SetBackground(Color color) { m_Background = color; }
    /// False for the screen.
    Ref<RenderTexture> Target() const { return m_Target; }
    void SetTarget(Ref<RenderTexture> target) { m_Target = target; }

    /// From the world to the camera's space. The object's scale plays no part.
    Mat4 ViewMatrix() const;
    /// Indexed [column][row].
    Mat4 ProjectionMatrix() const;
    /// Holds, whatever the other settings and the screen do, until `ResetProjectionMatrix`.
    void SetProjectionMatrix(const Mat4& projection) { m_Projection = projection; }
    void ResetProjectionMatrix() { m_Projection.reset(); }

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// The same with x and y from 0 to 1 across the viewport.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    /// It starts on the near plane.
    Ray ScreenPointToRay(Vec2 screen) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    bool m_Orthographic = true;
    float m_OrthographicSize = 5.f;
    float m_FieldOfView = 60.f;
    float m_Near = 0.3f;
    float m_Far = 1000.f;
    Rect m_Viewport{0.f, 0.f, 1.f, 1.f};
    LayerMask m_CullingMask = LayerMask::Everything();
    float m_Depth = 0.f;
    bool m_Clears = true;
    Color m_Background = Color::Black();
    Ref<RenderTexture> m_Target;
    bool m_Main = true;
    std::optional<Mat4> m_Projection;
};

}  // namespace Engine
