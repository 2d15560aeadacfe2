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

bool IsSoftwareRenderer() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

}  // namespace

FrameRenderer& FrameRenderer::Shared() {
    if (!s_Shared) s_Shared = std::make_unique<FrameRenderer>();
    return *s_Shared;
}

void FrameRenderer::ReleaseShared() {
    s_Shared.reset();
}

ScreenSurface& FrameRenderer::Render() {
    Batcher& batcher = Batcher::Shared();
    const int callsBefore = batcher.DrawCallCount();
    const Lighting lighting = DirectionalLight::PrepareFrame();

    PrepareSurface(lighting.color != Vec3());
    SortCameras();
    for (const Camera* camera : m_Cameras) Guarded(camera, [&] { RenderCamera(*camera, lighting); });

    Collect(nullptr);
    m_Surface->BindAsTarget(false);
    batcher.Begin(View::OfPixels(m_Surface->Size()));
    DrawQueue(batcher);
    batcher.End();

    m_DrawCalls = batcher.DrawCallCount() - callsBefore;
    return *m_Surface;
}

void FrameRenderer::PrepareSurface(bool lit) {
    const Vec2i size = glm::max(Screen::Size(), 1);
    // On the processor, multisampling doubles the cost of a frame. Flat scenes do without: their sprites, lines and
    // meshes have soft edges of their own.
    const int samples = lit || !IsSoftwareRenderer() ? SMOOTH_SAMPLES : 1;
    if (!m_Surface || m_Surface->Size() != size || m_Surface->Samples() != samples) m_Surface.emplace(size, samples);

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
    m_Cameras.clear();
    for (Camera* camera : Camera::All())
        m_Cameras.insert(std::ranges::upper_bound(m_Cameras, key(camera), {}, key), camera);
}

bool FrameRenderer::Collect(const Camera* camera) {
    m_Queue.clear();
    for (Drawable* drawable : Drawable::All()) {
        Guarded(drawable, [&] {
            std::optional<DrawOrder> order = drawable->OrderIn(camera);
            if (order && !std::isnan(order->distance)) m_Queue.push_back({*order, m_Queue.size(), drawable});
        });
    }
    // Opaque things go from near to far instead, so that what they hide is not shaded.
    std::ranges::sort(m_Queue, {}, [](const Item& item) {
        const DrawOrder& order = item.order;
        return std::tuple(!order.opaque, order.sortingOrder, order.opaque ? order.distance : -order.distance,
                          item.sequence);
    });
    return !m_Queue.empty() && m_Queue.front().order.opaque;
}

void FrameRenderer::DrawQueue(Painter& painter) const {
    for (const Item& item : m_Queue) Guarded(item.drawable, [&] { item.drawable->Draw(painter); });
}

void FrameRenderer::RenderCamera(const Camera& camera, const Lighting& lighting) {
    const View view{.viewport = camera.PixelViewport(),
                    .viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix(),
                    .position = camera.GetTransform().Position(),
                    .rotation = camera.GetTransform().Rotation(),
                    .usesDepth = Collect(&camera),
                    .lighting = lighting};

    m_Effects.clear();
    for (std::size_t i = 0; i < camera.Object().ComponentCount(); ++i) {
        Component& component = camera.Object().ComponentAt(i);
        if (component.IsActiveAndEnabled() && dynamic_cast<ImageEffect*>(&component)) m_Effects.push_back(component);
    }
    if (!m_Effects.empty()) return RenderThroughEffects(camera, view);

    BindTargetOf(camera, view.usesDepth);
    DrawWorld(view, camera.Clears() ? std::optional(camera.Background()) : std::nullopt);
}

void FrameRenderer::RenderThroughEffects(const Camera& camera, View view) {
    const PixelRect viewport = view.viewport;
    view.viewport.x = view.viewport.y = 0;
    RenderTexture::Temporary picture(viewport.Size());
    picture->BindAsTarget(view.usesDepth);
    DrawWorld(view, camera.Clears() ? camera.Background() : Color::Clear());

    for (Ref<Component> effect : m_Effects) {
        RenderTexture::Temporary result(viewport.Size());
        if (Guarded(effect, [&] { effect.As<ImageEffect>()->OnRenderImage(*picture, *result); }))
            picture = std::move(result);
    }
    BindTargetOf(camera, false);
    BlitToBoundTarget(*picture, viewport, CopyMaterial(), camera.Clears() ? COPY_REPLACING : COPY_OVER);
}

void FrameRenderer::DrawWorld(View view, std::optional<Color> background) const {
    Batcher& batcher = Batcher::Shared();
    batcher.Begin(view, background);
    DrawQueue(batcher);
    DebugLines::Draw(batcher, true);
    batcher.End();

    view.usesDepth = false;
    batcher.Resume(view);
    DebugLines::Draw(batcher, false);
    batcher.End();
}

void FrameRenderer::BindTargetOf(const Camera& camera, bool withDepth) {
    camera.Target() ? camera.Target()->BindAsTarget(withDepth) : m_Surface->BindAsTarget(withDepth);
}

}  // namespace Engine
