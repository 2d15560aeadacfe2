#pragma once

#include <string>
#include <string_view>

/// The last few errors of the log, for showing where there is no terminal.
namespace Engine::RecentErrors {

void Add(std::string_view message);
void Clear();
/// One a line, oldest first.
const std::string& Text();

}  // namespace Engine::RecentErrors
