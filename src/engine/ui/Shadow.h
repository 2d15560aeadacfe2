#pragma once

#include "engine/ui/MeshModifier.h"

namespace Engine {

/// Draws a moved copy of the graphic behind it, in one colour that fades with the graphic. Stored: "color", "distance".
class Shadow final : public MeshModifier {
public:
    static void Describe(Fields<Shadow>& fields);

    Color EffectColor() const { return m_Color; }
    void SetEffectColor(Color color);
    /// Canvas units; a negative y puts the shadow below.
    Vec2 EffectDistance() const { return m_Distance; }

    void ModifyMesh(UIMesh& mesh) override;

private:
    Color m_Color = Color::Black().WithAlpha(0.5f);
    Vec2 m_Distance{0.f, -4.f};
};

}  // namespace Engine
