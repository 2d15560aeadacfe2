#pragma once

#include "engine/render/RenderTexture.h"

namespace Engine {

/// What the frame is drawn on, as large as the screen, before it is shown or read. It exists in headless runs too.
/// A single-sampled frame without depth for a window of the same size may go to the window straight away, saving the
/// copy.
class ScreenSurface {
public:
    /// Above one sample, the edges of triangles are smoothed.
    ScreenSurface(Vec2i size, int samples);
    ScreenSurface(const ScreenSurface&) = delete;
    ScreenSurface& operator=(const ScreenSurface&) = delete;
    ~ScreenSurface();

    Vec2i Size() const { return m_Picture.Size(); }
    int Samples() const { return m_Samples; }

    void BindAsTarget(bool withDepth);
    /// Opaque.
    Bitmap Read();
    /// Until `EndFrameForWindow`, what is drawn on the surface goes to the window's buffer, if it can: the window has
    /// no depth buffer.
    void BeginFrameForWindow(bool withDepth);
    /// Leaves the window's buffer with the frame.
    void EndFrameForWindow();

private:
    /// Leaves the finished picture bound for reading.
    void Resolve();
    void CopyToWindow();

    RenderTexture m_Picture;
    int m_Samples;
    bool m_DrawsOnWindow = false;
    std::uint32_t m_Framebuffer = 0;
    std::uint32_t m_SampleBuffers[2] = {};  ///< Colour and depth.
};

}  // namespace Engine
