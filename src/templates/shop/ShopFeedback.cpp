/*
 * Passes the shop's toasts, haptics and flashes on to their managers. Each call looks its manager
 * up anew, so no reference is held between calls and callers need no checks of their own.
 */
#include "templates/shop/ShopFeedback.h"

#include "presentation/feedback/HapticsManager.h"
#include "templates/core/WidgetManager.h"
#include "widgets/frame/CanvasBannerMessage.h"

namespace Kestrune::Shop::ShopFeedback {

void Toast(const std::string& message) {
    if (const auto banner = Widgets::CanvasBannerMessage::Instance()) banner->ShowMessage(message);
}

void LightImpact() {
    if (const auto haptics = Haptics::HapticsManager::Instance()) haptics->Haptics(Engine::HapticType::LightImpact);
}

void Flash() {
    if (const auto widgets = Templates::Core::WidgetManager::Instance()) widgets->Flash();
}

}  // namespace Kestrune::Shop::ShopFeedback
