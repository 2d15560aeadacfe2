#pragma once

#include <optional>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/ScreenSurface.h"
#include "engine/render/View.h"

namespace Engine {

/// Draws a frame: the shadow map, each camera with its image effects, and then the overlay.
class FrameRenderer {
public:
    /// The one of the running program.
    static FrameRenderer& Shared();
    static void ReleaseShared();

    /// Returns what it drew on.
    ScreenSurface& Render();
    int DrawCallCount() const { return m_DrawCalls; }

private:
    struct Item {
        DrawOrder order;
        std::size_t sequence;
        Drawable* drawable;
    };

    void PrepareSurface(bool lit);
    void SortCameras();
    /// Fills the queue, and returns whether anything in it is opaque.
    bool Collect(const Camera* camera);
    void DrawQueue(Painter& painter) const;
    void RenderCamera(const Camera& camera, const Lighting& lighting);
    void RenderThroughEffects(const Camera& camera, View view);
    void DrawWorld(View view, std::optional<Color> background) const;
    void BindTargetOf(const Camera& camera, bool withDepth);

    std::optional<ScreenSurface> m_Surface;
    std::vector<Camera*> m_Cameras;
    std::vector<Ref<Component>> m_Effects;
    std::vector<Item> m_Queue;
    int m_DrawCalls = 0;
};

}  // namespace Engine
