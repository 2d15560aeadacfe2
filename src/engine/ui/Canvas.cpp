#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasPainter.h"

namespace Engine {

namespace {

std::vector<Canvas*> s_Canvases;

}  // namespace

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Add("mode", &Canvas::m_Mode);
    fields.Add("camera", &Canvas::m_Camera);
    fields.Add("planeDistance", &Canvas::m_PlaneDistance);
    fields.Add("sortingOrder", &Canvas::m_SortingOrder);
    fields.Add("overrideSorting", &Canvas::m_OverrideSorting);
    fields.Add("referenceResolution", &Canvas::m_ReferenceResolution);
    fields.Add("scaling", &Canvas::m_Scaling);
    fields.Add("match", &Canvas::m_Match);
}

std::span<Canvas* const> Canvas::All() {
    return s_Canvases;
}

void Canvas::OnCreate() {
    s_Canvases.push_back(this);
    Screen::OnResized.Subscribe(this, &Canvas::Fit);
    Fit();
}

void Canvas::OnEnable() {
    Drawable::OnEnable();
    std::erase(s_Canvases, this);
    s_Canvases.push_back(this);
}

void Canvas::OnDestroy() {
    std::erase(s_Canvases, this);
}

void Canvas::OnParentChanged() {
    Fit();
}

Canvas* Canvas::ParentCanvas() const {
    const Ref<Transform> parent = GetTransform().Parent();
    return parent ? parent->GetComponentInParent<Canvas>().Get() : nullptr;
}

Canvas& Canvas::RootCanvas() {
    Canvas* parent = ParentCanvas();
    return parent ? parent->RootCanvas() : *this;
}

void Canvas::SetMode(CanvasMode mode) {
    m_Mode = mode;
    Fit();
}

Ref<Camera> Canvas::WorldCamera() {
    const Canvas& root = RootCanvas();
    return root.m_Mode == CanvasMode::Camera ? root.m_Camera : nullptr;
}

void Canvas::SetSortingOrder(int order) {
    m_SortingOrder = order;
}

void Canvas::SetOverrideSorting(bool overrideSorting) {
    m_OverrideSorting = overrideSorting;
    for (Canvas* canvas : s_Canvases) canvas->m_Contents.Invalidate();
}

void Canvas::SetReferenceResolution(Vec2 resolution, CanvasScaling scaling, float match) {
    m_ReferenceResolution = resolution;
    m_Scaling = scaling;
    m_Match = match;
    Fit();
}

float Canvas::ScaleFor(Vec2 pixels) const {
    if (m_ReferenceResolution.x <= 0.f || m_ReferenceResolution.y <= 0.f) return 1.f;
    const Vec2 ratio = pixels / m_ReferenceResolution;
    if (m_Scaling == CanvasScaling::Expand) return std::min(ratio.x, ratio.y);
    if (m_Scaling == CanvasScaling::Shrink) return std::max(ratio.x, ratio.y);
    return std::pow(ratio.x, 1.f - m_Match) * std::pow(ratio.y, m_Match);
}

void Canvas::Fit() {
    RectTransform* rect = GetTransform().AsRect();
    if (!rect || ParentCanvas()) return;
    const Camera* camera = WorldCamera().Get();
    const Vec2 pixels = glm::max(camera ? camera->PixelViewport().Size() : Screen::Size(), Vec2i(1));
    m_ScaleFactor = ScaleFor(pixels);
    const Vec2 size = pixels / m_ScaleFactor;

    Vec3 center(pixels / 2.f, 0.f);
    Quat rotation;
    float scale = m_ScaleFactor;
    if (camera) {
        const auto onPlane = [&](float y) { return camera->ViewportToWorldPoint({0.5f, y, m_PlaneDistance}); };
        center = onPlane(0.5f);
        rotation = camera->GetTransform().Rotation();
        scale = glm::distance(onPlane(0.f), onPlane(1.f)) / size.y;
    }
    const Ref<Transform> parent = rect->Parent();
    if (parent && parent->WorldScale().y != 0.f) scale /= parent->WorldScale().y;

    // Each setter makes every descendant work out its placement anew, so only what differs is set.
    if (rect->Pivot() != Vec2(0.5f)) rect->SetPivot(Vec2(0.5f));
    if (rect->AnchorMax() != rect->AnchorMin()) rect->SetAnchorMax(rect->AnchorMin());
    if (rect->SizeDelta() != size) rect->SetSizeDelta(size);
    if (rect->LocalScale() != Vec3(scale)) rect->SetLocalScale(scale);
    if (rect->Rotation() != rotation) rect->SetRotation(rotation);
    if (rect->Position() != center) rect->SetPosition(center);
}

Vec2 Canvas::WorldToScreen(Vec3 world) {
    const Ref<Camera> camera = WorldCamera();
    return camera ? camera->WorldToScreenPoint(world) : world;
}

Vec3 Canvas::ScreenToWorld(Vec2 screen) {
    const Ref<Camera> camera = WorldCamera();
    return camera ? camera->ScreenToWorldPoint({screen, RootCanvas().m_PlaneDistance}) : Vec3(screen, 0.f);
}

bool Canvas::IsShownOnItsOwn() {
    const Canvas* above = ParentCanvas();
    if (!IsActiveAndEnabled() || (above && !m_OverrideSorting)) return false;
    while (above && above->Enabled()) above = above->ParentCanvas();
    return above == nullptr;
}

const CanvasContents& Canvas::Contents() {
    m_Contents.Refresh(*this);
    return m_Contents;
}

std::optional<DrawOrder> Canvas::OrderIn(const Camera* camera) {
    if (!IsShownOnItsOwn() || WorldCamera().Get() != camera) return std::nullopt;
    if (camera && !camera->CullingMask().Contains(Object().Layer())) return std::nullopt;
    return DrawOrder{.sortingOrder = m_SortingOrder, .distance = camera ? RootCanvas().m_PlaneDistance : 0.f};
}

void Canvas::Draw(Painter& painter) {
    PaintCanvas(Contents(), painter);
}

}  // namespace Engine
