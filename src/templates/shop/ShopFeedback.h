#pragma once

#include <string>

/// How the shop answers the player. Each does nothing in a scene without the manager that it goes through.
namespace Kestrune::Shop::ShopFeedback {

void Toast(const std::string& message);
void LightImpact();
void Flash();

}  // namespace Kestrune::Shop::ShopFeedback
