#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/FrameRecord.h"
#include "engine/render/ScreenSurface.h"
#include "engine/render/View.h"

namespace Engine {

/// Draws a frame: the shadow map, each camera with its image effects, and then the overlay. It first records what the
/// drawables paint, and then plays that to the device, leaving out what a later opaque layer hides.
///
/// For the window it draws only a frame that would look different from the one that the window shows: one whose record
/// differs, or any after the window lost its picture or `Invalidate`. A screen on which nothing moves thus costs no
/// drawing, and the window keeps its picture. On the main thread; it lives until the runtime shuts down.
class FrameRenderer {
public:
    /// The one of the running program.
    static FrameRenderer& Shared();
    static void ReleaseShared();

    /// Draws the frame, and returns what it drew on.
    ScreenSurface& Render();
    /// Draws the frame and copies it to the window, unless the window shows it already. Returns whether it drew.
    bool RenderToWindow();
    /// The next `RenderToWindow` draws, even if the frame looks the same.
    void Invalidate() { m_WindowStale = true; }

    int DrawCallCount() const { return m_DrawCalls; }
    /// How many frames `RenderToWindow` drew.
    std::int64_t FramesShown() const { return m_FramesShown; }

private:
    struct Item {
        DrawOrder order;
        std::size_t sequence;
        Drawable* drawable;
    };

    /// A camera's pass of the record, with the image effects on its object.
    struct CameraPass {
        const Camera* camera;
        int pass;
        std::size_t firstEffect, endEffect;
    };

    void Record();
    /// With `forWindow`, leaves the surface to end the frame for the window.
    void Replay(bool forWindow);
    void PrepareSurface(bool lit, bool forWindow);
    void SortCameras();
    /// Fills the queue, and returns whether anything in it is opaque.
    bool Collect(const Camera* camera);
    void DrawQueue(Painter& painter) const;
    void RecordCamera(const Camera& camera);
    void ReplayCamera(const CameraPass& pass);
    void RenderThroughEffects(const CameraPass& pass, View view);
    void DrawWorld(int pass, View view, std::optional<Color> background) const;
    /// With `drawnAgain`, for the camera's own picture, which the record holds.
    void BindTargetOf(const CameraPass& pass, bool withDepth, bool drawnAgain);

    std::optional<ScreenSurface> m_Surface;
    std::vector<Camera*> m_Cameras;
    std::vector<Ref<Component>> m_Effects;
    std::vector<Item> m_Queue;
    Lighting m_Lighting;
    std::vector<CameraPass> m_CameraPasses;
    FrameRecord m_Record;
    FrameRecord m_Shown;  ///< What the window shows.
    bool m_WindowStale = true;
    int m_DrawCalls = 0;
    std::int64_t m_FramesShown = 0;
};

}  // namespace Engine
