#pragma once

#include "engine/core/Curve.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/SingletonBehaviour.h"

namespace Kestrune::Widgets {

/// A toast: its first image slides up to its parent's middle with the first text, and both fade out.
/// assets/widgets/Toast.json is a ready one.
///
///     CanvasBannerMessage::Instance()->ShowMessage("Not enough coins");
class CanvasBannerMessage : public Core::Singletons::SingletonBehaviour<CanvasBannerMessage> {
public:
    static void Describe(Engine::Fields<CanvasBannerMessage>& fields);

    /// Dropped while the last message is still up, unless `m_ResetAnimationOnStart`.
    void ShowMessage(std::string text, std::optional<float> fadeDuration);
    void ShowMessage(std::string text) { ShowMessage(std::move(text), {}); }

private:
    void OnCreate() override;
    void Park();

    bool m_ResetAnimationOnStart = false;
    float m_MoveDuration = 0.375f;
    Engine::Curve m_MoveCurve = Engine::Curve::EaseInOut();
    float m_FadeDelay = 1.f;  ///< Seconds from the start of the move.
    float m_FadeDuration = 0.75f;

    Engine::Ref<Engine::Text> m_Text;
    Engine::Ref<Engine::Image> m_Image;
};

}  // namespace Kestrune::Widgets
