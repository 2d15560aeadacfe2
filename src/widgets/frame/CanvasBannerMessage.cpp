/*
 * Moves the child image to its parent's middle, holds it there, then fades image and text
 * together. The running tweens themselves mark the banner as busy, and the end of the text's fade
 * parks it for the next message.
 */
#include "widgets/frame/CanvasBannerMessage.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/UITweens.h"
#include "foundation/core/TransformExtensions.h"

namespace Kestrune::Widgets {

using namespace Engine;

namespace {

constexpr float PARKED_Y = -1600.f;
constexpr float BACKGROUND_ALPHA = 0.5f;

}  // namespace

void CanvasBannerMessage::Describe(Fields<CanvasBannerMessage>& fields) {
    fields.Add("m_ResetAnimationOnStart", &CanvasBannerMessage::m_ResetAnimationOnStart);
    fields.Add("m_MoveDuration", &CanvasBannerMessage::m_MoveDuration);
    fields.Add("m_MoveCurve", &CanvasBannerMessage::m_MoveCurve);
    fields.Add("m_FadeDelay", &CanvasBannerMessage::m_FadeDelay);
    fields.Add("m_FadeDuration", &CanvasBannerMessage::m_FadeDuration);
}

void CanvasBannerMessage::OnCreate() {
    m_Text = GetComponentInChildren<Text>();
    m_Image = GetComponentInChildren<Image>();
}

void CanvasBannerMessage::ShowMessage(std::string text, std::optional<float> fadeDuration) {
    Transform& banner = m_Image->GetTransform();
    if (m_ResetAnimationOnStart) {
        // The text's old fade has to go as well, since its completion would park the banner under
        // the new message.
        KillTweens(banner);
        KillTweens(m_Image);
        KillTweens(m_Text);
        Park();
    } else if (IsTweening(banner) || IsTweening(m_Image)) {
        // The text need not be asked, because its fade has the same delay and length as the
        // image's.
        return;
    }

    m_Text->SetText(std::move(text));
    // The last fade left both at 0, so they need their alpha back before each showing.
    m_Text->SetAlpha(1.f);
    m_Image->SetAlpha(BACKGROUND_ALPHA);

    const float fadeTime = fadeDuration.value_or(m_FadeDuration);
    TweenLocalMoveY(banner, 0.f, m_MoveDuration).SetEase(m_MoveCurve);
    // With the default times the move ends at 0.375 seconds, the fade starts at 1 and ends at
    // 1.75.
    TweenAlpha(m_Image, 0.f, fadeTime).SetDelay(m_FadeDelay);
    TweenAlpha(m_Text, 0.f, fadeTime).SetDelay(m_FadeDelay).OnComplete(this, [this] { Park(); });
}

void CanvasBannerMessage::Park() {
    TransformExtensions::SetPositionY(m_Image->GetTransform(), PARKED_Y, TransformExtensions::Space::Self);
}

}  // namespace Kestrune::Widgets
