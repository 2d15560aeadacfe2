/*
 * Gives the frame a target to be drawn on and then brings it to the window or into a bitmap. With
 * several samples, drawing goes to a framebuffer of its own and Resolve averages it into
 * m_Picture; with one, it goes to m_Picture directly. Between BeginFrameForWindow and
 * EndFrameForWindow, a frame that qualifies skips both and is drawn on the window's buffer.
 */
#include "engine/render/ScreenSurface.h"

#include "engine/render/Gl.h"

namespace Engine {

namespace {

// Attaches to whichever framebuffer is bound, so the caller binds its own first.
void AttachSamples(GLuint buffer, GLenum attachment, GLenum format, int samples, Vec2i size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

// Source and target rectangles are equal because GL ES does not scale or shift when it resolves
// samples.
void CopyReadToDraw(Vec2i size) {
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace

ScreenSurface::ScreenSurface(Vec2i size, int samples) : m_Picture(size), m_Samples(samples) {
    // Leaves m_Framebuffer at 0, which the other methods take as the sign that there are no
    // samples to resolve.
    if (samples <= 1) return;
    Window::EnsureContext();
    glGenFramebuffers(1, &m_Framebuffer);
    glGenRenderbuffers(2, m_SampleBuffers);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    AttachSamples(m_SampleBuffers[0], GL_COLOR_ATTACHMENT0, GL_RGBA8, samples, size);
    AttachSamples(m_SampleBuffers[1], GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples, size);
}

ScreenSurface::~ScreenSurface() {
    if (!Window::HasContext()) return;
    glDeleteFramebuffers(1, &m_Framebuffer);
    glDeleteRenderbuffers(2, m_SampleBuffers);
}

void ScreenSurface::BindAsTarget(bool withDepth) {
    if (m_DrawsOnWindow) return glBindFramebuffer(GL_FRAMEBUFFER, 0);
    m_Framebuffer ? glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer) : m_Picture.BindAsTarget(withDepth);
}

// Decided anew for each frame, since the window's size may have changed.
void ScreenSurface::BeginFrameForWindow(bool withDepth) {
    m_DrawsOnWindow = m_Samples <= 1 && !withDepth && Window::PixelSize() == Size();
}

void ScreenSurface::EndFrameForWindow() {
    // The exchange also ends the direct mode, so that later binds go to the surface again.
    if (!std::exchange(m_DrawsOnWindow, false)) return CopyToWindow();
    // Nothing reads the window's buffer, and a window without a display may never be shown: without this the driver
    // would gather the drawing of frame after frame.
    glFlush();
}

// Binding the picture sets both the read and the draw target. The read side is then turned to the
// samples for the copy, and the last bind turns it back to the finished picture.
void ScreenSurface::Resolve() {
    m_Picture.BindAsTarget();
    if (!m_Framebuffer) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Framebuffer);
    CopyReadToDraw(Size());
    m_Picture.BindAsTarget();
}

Bitmap ScreenSurface::Read() {
    Resolve();
    Bitmap picture = m_Picture.Pixels();
    for (Color32& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

void ScreenSurface::CopyToWindow() {
    Resolve();
    // Only the draw side changes; the picture stays bound for reading.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    CopyReadToDraw(Size());
}

}  // namespace Engine
