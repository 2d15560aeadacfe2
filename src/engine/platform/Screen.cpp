/*
 * Keeps the surface's size, safe area and density, and raises `OnResized` when `Set` brings a real
 * change.
 */
#include "engine/platform/Screen.h"

namespace Engine::Screen {

namespace {

constexpr float USUAL_DPI = 160.f;

Vec2i s_Size(1);
Rect s_SafeArea;
float s_Dpi = USUAL_DPI;

}  // namespace

Event<> OnResized;

Vec2i Size() {
    return s_Size;
}

int Width() {
    return s_Size.x;
}

int Height() {
    return s_Size.y;
}

Rect SafeArea() {
    return s_SafeArea;
}

float Dpi() {
    return s_Dpi;
}

void Set(Vec2i size, Rect safeArea) {
    size = glm::max(size, Vec2i(1));
    // An empty safe area stands for the whole surface.
    if (safeArea.width <= 0.f || safeArea.height <= 0.f) safeArea = Rect::FromMinMax({}, size);
    if (size == s_Size && safeArea == s_SafeArea) return;
    s_Size = size;
    s_SafeArea = safeArea;
    // Raised last, so that handlers read the new values.
    OnResized.Raise();
}

void SetDpi(float dpi) {
    // NaN fails both comparisons, so it gives the usual value too.
    s_Dpi = dpi >= 50.f && dpi <= 1000.f ? dpi : USUAL_DPI;
}

}  // namespace Engine::Screen
