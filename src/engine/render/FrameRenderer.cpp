/*
 * Draws a frame in two steps: the drawables paint into `m_Record`, and the record is then played
 * into the shared `Batcher`. Recording sorts the cameras, records them one after another and ends
 * with the overlay, whose pass is therefore the last of the record. `m_CameraPasses` and
 * `m_Effects` tie the passes to their cameras and image effects, and hold only until the next
 * recording. `RenderToWindow` compares the new record with the shown one between the two steps and
 * may stop there, while `Render` plays it in any case.
 */
#include "engine/render/FrameRenderer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Batcher.h"
#include "engine/render/Blit.h"
#include "engine/render/DebugLines.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/Gl.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {

constexpr int SMOOTH_SAMPLES = 4;

std::unique_ptr<FrameRenderer> s_Shared;

}  // namespace

FrameRenderer& FrameRenderer::Shared() {
    if (!s_Shared) s_Shared = std::make_unique<FrameRenderer>();
    return *s_Shared;
}

void FrameRenderer::ReleaseShared() {
    s_Shared.reset();
}

ScreenSurface& FrameRenderer::Render() {
    Record();
    Replay(false);
    return *m_Surface;
}

bool FrameRenderer::RenderToWindow() {
    Record();
    // `|` runs both sides, so `PictureLost` is asked even when the flag is set; `||` would skip
    // it. The exchange clears the flag for the next frame.
    const bool lost = std::exchange(m_WindowStale, false) | Window::PictureLost();
    if (!lost && m_Record == m_Shown) return false;
    Replay(true);
    m_Surface->EndFrameForWindow();
    Window::MarkDrawn();
    // Only a frame that was drawn becomes the shown one. The swap hands the older record back to
    // `m_Record`, which the next recording clears.
    std::swap(m_Record, m_Shown);
    ++m_FramesShown;
    return true;
}

void FrameRenderer::Record() {
    m_Record.Clear();
    m_Lighting = DirectionalLight::PrepareFrame(m_Record);

    SortCameras();
    m_CameraPasses.clear();
    m_Effects.clear();
    for (const Camera* camera : m_Cameras) Guarded(camera, [&] { RecordCamera(*camera); });

    Collect(nullptr);
    m_Record.BeginPass(View::OfPixels(glm::max(Screen::Size(), 1)), std::nullopt, 0);
    DrawQueue(m_Record);
}

void FrameRenderer::Replay(bool forWindow) {
    Batcher& batcher = Batcher::Shared();
    // The batcher is shared, so the frame's draw calls are the difference between two readings of
    // its counter.
    const int callsBefore = batcher.DrawCallCount();
    PrepareSurface(m_Lighting.color != Vec3(), forWindow);
    for (const CameraPass& pass : m_CameraPasses) {
        if (!m_Record.IsHidden(pass.pass)) Guarded(pass.camera, [&] { ReplayCamera(pass); });
    }

    const int overlay = m_Record.PassCount() - 1;
    m_Surface->BindAsTarget(false);
    batcher.Begin(View::OfPixels(m_Surface->Size()), m_Record.FillOf(overlay));
    // The overlay's pass never leaves depth, so the part before `LeaveDepth` is all of it.
    m_Record.Replay(overlay, false, batcher);
    batcher.End();

    m_DrawCalls = batcher.DrawCallCount() - callsBefore;
}

void FrameRenderer::PrepareSurface(bool lit, bool forWindow) {
    const Vec2i size = glm::max(Screen::Size(), 1);
    // On the processor, multisampling doubles the cost of a frame. Flat scenes do without: their sprites, lines and
    // meshes have soft edges of their own.
    const int samples = lit || !Batcher::DrawsOnProcessor() ? SMOOTH_SAMPLES : 1;
    if (!m_Surface || m_Surface->Size() != size || m_Surface->Samples() != samples) m_Surface.emplace(size, samples);
    if (forWindow) {
        // A camera with effects draws its depth into a temporary picture, so only passes that go
        // straight to the surface count here.
        const auto drawsDepthOnScreen = [&](const CameraPass& pass) {
            return !pass.camera->Target() && pass.endEffect == pass.firstEffect &&
                   m_Record.ViewOf(pass.pass).usesDepth && !m_Record.IsHidden(pass.pass);
        };
        m_Surface->BeginFrameForWindow(std::ranges::any_of(m_CameraPasses, drawsDepthOnScreen));
    }

    // When no camera clears the whole surface, it is first cleared to black, or pixels outside the
    // viewports would keep an earlier picture. On a surface of 800 by 600, a clearing camera with
    // a viewport of 400 by 600 does not count, as half the surface is left to it.
    const auto coversScreen = [&](const Camera* camera) {
        return camera->Clears() && !camera->Target() && camera->PixelViewport().Size() == size;
    };
    if (std::ranges::any_of(Camera::All(), coversScreen)) return;
    m_Surface->BindAsTarget(false);
    Batcher::Shared().Begin(View::OfPixels(size), Color::Black());
    Batcher::Shared().End();
}

void FrameRenderer::SortCameras() {
    // Those that fill a texture come first, since the others may show it.
    const auto key = [](const Camera* camera) { return std::pair(!camera->Target(), camera->Depth()); };
    // `upper_bound` inserts behind equal keys, so cameras of the same depth stay in the order of
    // `Camera::All`. A texture camera of depth 5 still precedes screen cameras of depths 0 and 1,
    // as false sorts before true.
    m_Cameras.clear();
    for (Camera* camera : Camera::All())
        m_Cameras.insert(std::ranges::upper_bound(m_Cameras, key(camera), {}, key), camera);
}

bool FrameRenderer::Collect(const Camera* camera) {
    m_Queue.clear();
    for (Drawable* drawable : Drawable::All()) {
        Guarded(drawable, [&] {
            std::optional<DrawOrder> order = drawable->OrderIn(camera);
            // A NaN distance would break the strict ordering that the sort relies on, so such a
            // drawable is left out, like one without an order.
            if (order && !std::isnan(order->distance)) m_Queue.push_back({*order, m_Queue.size(), drawable});
        });
    }
    // Opaque things go from near to far instead, so that what they hide is not shaded.
    std::ranges::sort(m_Queue, {}, [](const Item& item) {
        const DrawOrder& order = item.order;
        // Of distances 2 and 5, opaque items sort by 2 and 5, nearest first; the others sort by -2
        // and -5, farthest first, so that near ones blend over far ones. The sort is not stable,
        // so `sequence` settles ties.
        return std::tuple(!order.opaque, order.sortingOrder, order.opaque ? order.distance : -order.distance,
                          item.sequence);
    });
    // Opaque items sort first, so the front one answers for the whole queue.
    return !m_Queue.empty() && m_Queue.front().order.opaque;
}

void FrameRenderer::DrawQueue(Painter& painter) const {
    for (const Item& item : m_Queue) Guarded(item.drawable, [&] { item.drawable->Draw(painter); });
}

void FrameRenderer::RecordCamera(const Camera& camera) {
    // `Collect` runs while the view is built and fills the `m_Queue` that `DrawQueue` paints
    // below, so nothing in between may collect again.
    const View view{.viewport = camera.PixelViewport(),
                    .viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix(),
                    .position = camera.GetTransform().Position(),
                    .rotation = camera.GetTransform().Rotation(),
                    .usesDepth = Collect(&camera),
                    .lighting = m_Lighting};

    // The cameras share one list of effects, each owning a half-open range: if the first has two
    // effects and the next none, their ranges are 0 to 2 and 2 to 2.
    const std::size_t firstEffect = m_Effects.size();
    for (std::size_t i = 0; i < camera.Object().ComponentCount(); ++i) {
        Component& component = camera.Object().ComponentAt(i);
        if (component.IsActiveAndEnabled() && dynamic_cast<ImageEffect*>(&component)) m_Effects.push_back(component);
    }
    // An effect may draw anything.
    if (m_Effects.size() > firstEffect) m_Record.MarkUnknown();

    const Ref<RenderTexture> target = camera.Target();
    m_Record.BeginPass(view, camera.Clears() ? std::optional(camera.Background()) : std::nullopt,
                       target ? target->InstanceId() : 0);
    // This marks the newest pass, so it has to follow `BeginPass`.
    if (m_Effects.size() > firstEffect) m_Record.DrawThroughEffects();
    DrawQueue(m_Record);
    DebugLines::Draw(m_Record, true);
    m_Record.LeaveDepth();
    DebugLines::Draw(m_Record, false);
    m_CameraPasses.push_back({&camera, m_Record.PassCount() - 1, firstEffect, m_Effects.size()});
}

void FrameRenderer::ReplayCamera(const CameraPass& pass) {
    const View& view = m_Record.ViewOf(pass.pass);
    if (pass.endEffect > pass.firstEffect) return RenderThroughEffects(pass, view);
    BindTargetOf(pass, view.usesDepth, true);
    DrawWorld(pass.pass, view, pass.camera->Clears() ? std::optional(pass.camera->Background()) : std::nullopt);
}

// Draws the camera into a picture of the viewport's size and passes it from effect to effect. The
// view is a copy, as its viewport moves to the origin: one of 400 by 300 at (100, 50) is drawn at
// (0, 0) and copied back to (100, 50).
void FrameRenderer::RenderThroughEffects(const CameraPass& pass, View view) {
    const Camera& camera = *pass.camera;
    const PixelRect viewport = view.viewport;
    view.viewport.x = view.viewport.y = 0;
    RenderTexture::Temporary picture(viewport.Size());
    picture->BindAsTarget(view.usesDepth);
    // A camera that does not clear starts from a transparent picture, so that `COPY_OVER` lets
    // what lies behind it show through.
    DrawWorld(pass.pass, view, camera.Clears() ? camera.Background() : Color::Clear());

    for (std::size_t i = pass.firstEffect; i < pass.endEffect; ++i) {
        const Ref<Component> effect = m_Effects[i];
        RenderTexture::Temporary result(viewport.Size());
        // The result replaces the picture only if the effect succeeds; otherwise the next effect
        // gets the picture as it was.
        if (Guarded(effect, [&] { effect.As<ImageEffect>()->OnRenderImage(*picture, *result); }))
            picture = std::move(result);
    }
    // The target is bound only now, since the effects draw to targets of their own. `drawnAgain`
    // is false because the record does not hold what effects paint.
    BindTargetOf(pass, false, false);
    BlitToBoundTarget(*picture, viewport, CopyMaterial(), camera.Clears() ? COPY_REPLACING : COPY_OVER);
}

void FrameRenderer::DrawWorld(int pass, View view, std::optional<Color> background) const {
    Batcher& batcher = Batcher::Shared();
    const std::optional<Color> fill = m_Record.FillOf(pass);
    // The fill wins over the background, because `Replay` leaves out the quad that it stands for.
    batcher.Begin(view, fill ? fill : background);
    m_Record.Replay(pass, false, batcher);
    batcher.End();

    // The second part goes on over the first without depth; only this copy of the view changes.
    view.usesDepth = false;
    batcher.Resume(view);
    m_Record.Replay(pass, true, batcher);
    batcher.End();
}

void FrameRenderer::BindTargetOf(const CameraPass& pass, bool withDepth, bool drawnAgain) {
    const Ref<RenderTexture> target = pass.camera->Target();
    if (!target) return m_Surface->BindAsTarget(withDepth);
    // What the camera draws is in the record, which so tells a picture that changes from one drawn the same again:
    // unless the camera draws over what the texture held, or something drawn so far shows what it held.
    if (drawnAgain && pass.camera->Clears() && !m_Record.DrawsWith(*target, pass.pass)) {
        target->BindToDrawAgain(withDepth);
    } else {
        target->BindAsTarget(withDepth);
    }
}

}  // namespace Engine
