#pragma once

#include <span>

#include "engine/render/Drawable.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasContents.h"

namespace Engine {

class Camera;

enum class CanvasMode {
    Overlay,  ///< Drawn over every camera. World coordinates are screen pixels.
    Camera,   ///< Fills its camera's view and is sorted among what that camera draws. Without a camera, an overlay.
};

/// How the reference resolution is fitted to the screen.
enum class CanvasScaling {
    Expand,  ///< The canvas is never smaller than the reference, in either direction.
    Shrink,  ///< Never larger.
    Match,   ///< By "match": 0 keeps the reference's width, 1 its height.
};

/// Draws the graphics on and below its object, in hierarchy order.
///
///     "Canvas": {"mode": "Camera", "camera": "Main Camera", "planeDistance": 5, "sortingOrder": 10,
///                "referenceResolution": [1080, 1920], "scaling": "Expand"}
///
/// A root canvas sizes, scales and places its own rectangle: before any other `OnCreate`, and again whenever the screen
/// or its camera changes. Without a reference resolution a unit is a pixel.
///
/// A nested canvas takes all of that from its root. Disabling a canvas hides everything below it from drawing and from
/// pointers, while the objects stay active. With "overrideSorting" a nested canvas is drawn by its own sorting order,
/// outside its ancestors' masks.
class Canvas final : public Drawable {
public:
    static constexpr int CREATION_ORDER = -10000;

    static void Describe(Fields<Canvas>& fields);

    /// The outermost canvas at or above this one.
    Canvas& RootCanvas();

    CanvasMode Mode() { return RootCanvas().m_Mode; }
    void SetMode(CanvasMode mode);
    /// The camera that draws the root canvas; false for an overlay.
    Ref<Camera> WorldCamera();

    /// Higher is drawn later and hit first.
    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order);
    bool OverrideSorting() const { return m_OverrideSorting; }
    void SetOverrideSorting(bool overrideSorting);

    void SetReferenceResolution(Vec2 resolution, CanvasScaling scaling = CanvasScaling::Expand, float match = 0.f);
    /// Screen pixels per canvas unit.
    float ScaleFactor() { return RootCanvas().m_ScaleFactor; }

    Vec2 WorldToScreen(Vec3 world);
    /// The point of the canvas's plane that is drawn at that pixel.
    Vec3 ScreenToWorld(Vec2 screen);

    /// Fits a root canvas to the screen and its camera now. The runtime does so in every frame.
    void Fit();

    /// Every created canvas; the enabled ones in the order they were enabled.
    static std::span<Canvas* const> All();
    /// Whether it is drawn and hit as a unit of its own, and no disabled canvas hides it.
    bool IsShownOnItsOwn();
    /// For a canvas that is shown on its own: its graphics and those of the canvases that it draws.
    const CanvasContents& Contents();

    std::optional<DrawOrder> OrderIn(const Camera* camera) override;
    void Draw(Painter& painter) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnParentChanged() override;
    Canvas* ParentCanvas() const;
    float ScaleFor(Vec2 pixels) const;

    CanvasMode m_Mode = CanvasMode::Overlay;
    Ref<Camera> m_Camera;
    float m_PlaneDistance = 5.f;
    int m_SortingOrder = 0;
    bool m_OverrideSorting = false;
    Vec2 m_ReferenceResolution;
    CanvasScaling m_Scaling = CanvasScaling::Expand;
    float m_Match = 0.f;

    float m_ScaleFactor = 1.f;
    CanvasContents m_Contents;
};

}  // namespace Engine
