#pragma once

#include "procedural/squares/MarchingSquaresGrid.h"

namespace Kestrune::MarchingSquares::Demo {

/// Digs under the pointer while the left button is held.
class MarchingSquaresDebugControls final : public Engine::Component {
public:
    enum class DigMethod { Circle, Rectangle };

    static void Describe(Engine::Fields<MarchingSquaresDebugControls>& fields);

    /// To the other one.
    void SwitchDigMethod();

private:
    void OnUpdate() override;

    Engine::Ref<MarchingSquaresGrid> m_Grid;
    DigMethod m_DigMethod = DigMethod::Circle;
    float m_CircleRadius = 0.05f;
    Engine::Vec2 m_RectangleSize{0.05f};
    float m_RectangleRotation = 0.f;
};

}  // namespace Kestrune::MarchingSquares::Demo
