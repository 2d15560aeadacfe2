#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace tarnwick::ZUB::UI {

/// One reward that pops out of the opened gift.
class GiftReward : public Engine::Component {
public:
    static void Describe(Engine::Fields<GiftReward>& fields);

    /// Hides it until the next `Pop`.
    void Initialize();
    void SetSprite(Engine::Ref<Engine::Sprite> sprite);
    /// -1 pops to the left, 0 straight up, 1 to the right.
    void Pop(int index);

private:
    float m_XOffset = 200.f;
    float m_YOffset = 190.f;
    Engine::Ref<Engine::Image> m_Image;
    Engine::Ref<Engine::Transform> m_ImageTransform;
};

}  // namespace tarnwick::ZUB::UI
