#pragma once

#include <vector>

#include "engine/physics2d/Collider2D.h"
#include "engine/render/LineRenderer.h"

namespace tarnwick::ZUB {

/// The dotted line that no piece may touch in the end. Its trigger covers everything above it too, so a piece that is
/// wedged higher up or lies on a ledge counts. It takes the colour of the result.
class VictoryLine final : public Engine::Component {
public:
    static void Describe(Engine::Fields<VictoryLine>& fields);

    bool HasPieceContacts() const;

private:
    void OnCreate() override;
    void SetColor(Engine::Color color);

    std::vector<Engine::Ref<Engine::LineRenderer>> m_LineRenderers;  ///< They share one material.
    Engine::LayerMask m_ContactFilterMask;

    Engine::Ref<Engine::Collider2D> m_Collider;
};

}  // namespace tarnwick::ZUB
