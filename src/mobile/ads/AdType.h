#pragma once

#include <optional>
#include <string>

namespace Kestrune::MobileToolkit::Ads {

/// `FloatingSpace` has no unit: every operation treats it as nothing.
enum class AdType { Banner, Interstitial, RewardedVideo, FloatingSpace };

enum class AdStatus { Show, ShowError, Hide, Click, LoadSuccess, LoadError };

/// None stands for the default placement.
using PlacementName = std::optional<std::string>;

}  // namespace Kestrune::MobileToolkit::Ads
