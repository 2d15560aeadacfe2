#pragma once

#include <memory>

#include "engine/render/RenderTexture.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"

namespace Engine {

class FrameRecord;

/// The sun of lit materials, shining along its object's z axis, together with the ambient light from above and below.
/// The one enabled last counts. Without any, lit materials show their plain colours.
///
/// Stored: "color", "sky", "ground", and "shadowRange": shadows fall within that many world units of the object, and
/// are the sharper the smaller it is. 0 turns them off.
class DirectionalLight final : public Component {
public:
    static void Describe(Fields<DirectionalLight>& fields);

    /// For the drawing code: draws the shadow map, puts a pass for each of its passes into the record, and describes
    /// the light of this frame. The record's passes are not to be played: they tell only when the map changes.
    static Lighting PrepareFrame(FrameRecord& record);

private:
    void OnEnable() override;
    void OnDisable() override;
    void DrawShadows(Lighting& lighting, FrameRecord& record);

    Color m_Color{0.44f, 0.41f, 0.36f};
    Color m_Sky{0.7f, 0.71f, 0.8f};
    Color m_Ground{0.52f, 0.48f, 0.58f};
    float m_ShadowRange = 10.f;
    std::unique_ptr<RenderTexture> m_ShadowMap;
};

}  // namespace Engine
