/*
 * Keeps a reward hidden until Pop throws it out of the gift to one of its places.
 */
#include "game/ui/GiftReward.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"

namespace tarnwick::ZUB::UI {

using namespace Engine;

void GiftReward::Describe(Fields<GiftReward>& fields) {
    fields.Add("m_XOffset", &GiftReward::m_XOffset);
    fields.Add("m_YOffset", &GiftReward::m_YOffset);
    fields.Add("m_Image", &GiftReward::m_Image);
    fields.Add("m_ImageTransform", &GiftReward::m_ImageTransform);
}

void GiftReward::Initialize() {
    Object().SetActive(false);
}

void GiftReward::SetSprite(Ref<Sprite> sprite) {
    m_Image->SetSprite(sprite);
}

void GiftReward::Pop(int index) {
    constexpr float DURATION = 0.25f;
    Object().SetActive(true);
    const Vec2 end(m_XOffset * static_cast<float>(index), m_YOffset);
    // With the default offsets, index -1 ends at (-200, 190), 0 at (0, 190) and 1 at (200, 190).
    // The object moves evenly while its picture grows past full size and settles, which is why the
    // two are tweened apart.
    TweenAnchoredPosition(GetRectTransform(), end, DURATION).From(Vec2()).SetEase(Ease::Linear);
    TweenScale(m_ImageTransform, 1.f, DURATION).From(Vec3()).SetEase(Ease::OutBack);
}

}  // namespace tarnwick::ZUB::UI
