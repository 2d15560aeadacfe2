#include "engine/text/RasterScale.h"

#include <cmath>

namespace Engine {

namespace {

/// Longer than a pulsing label lingers at its turning points.
constexpr int FRAMES_TO_REST = 6;
/// How far a raster may be shrunk and enlarged before it looks rough or soft.
constexpr float MIN_STRETCH = 0.65f;
constexpr float MAX_STRETCH = 1.05f;

bool Same(float a, float b) {
    return std::abs(a - b) <= 0.0005f * a;
}

}  // namespace

bool RasterScale::Follow(float drawnScale, std::int64_t frame) {
    const bool wasHidden = frame > m_LastFrame + 1;
    m_LastFrame = frame;
    if (wasHidden || !Same(drawnScale, m_RestingScale)) {
        m_RestingScale = drawnScale;
        m_RestsFrom = wasHidden ? frame : frame + FRAMES_TO_REST;
    }

    const float before = m_Value;
    m_Exact = frame >= m_RestsFrom;
    if (m_Exact) {
        if (!Same(m_RestingScale, m_Value)) m_Value = m_RestingScale;
    } else if (drawnScale < m_Value * MIN_STRETCH || drawnScale > m_Value * MAX_STRETCH) {
        m_Value = std::exp2(std::ceil(2.f * std::log2(drawnScale)) / 2.f);
    }
    return m_Value != before;
}

}  // namespace Engine
