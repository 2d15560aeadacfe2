#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace Engine::Url {

/// Hands the address to the system's browser; a failure gives a warning. An address without a scheme names a file of
/// the asset folder, "help/rules.html". A headless run opens nothing and only raises `OnOpened`.
void Open(std::string_view url);

/// Raised with the whole address.
extern Event<const std::string&> OnOpened;

/// Percent-encodes every byte but letters, digits, "-._~" and those in `keep`.
std::string Escape(std::string_view text, std::string_view keep = {});

}  // namespace Engine::Url
