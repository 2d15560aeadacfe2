/*
 * Keeps the newest error lines in one string, dropping whole lines from the front.
 */
#include "engine/core/RecentErrors.h"

#include <algorithm>

namespace Engine::RecentErrors {

namespace {

constexpr int MAX_LINES = 8;

std::string s_Text;

}  // namespace

void Add(std::string_view message) {
    if (!s_Text.empty()) s_Text += '\n';
    s_Text += message;
    // Eight lines hold seven breaks, so an eighth break means one line too many.
    for (auto breaks = std::ranges::count(s_Text, '\n'); breaks >= MAX_LINES; --breaks)
        s_Text.erase(0, s_Text.find('\n') + 1);
}

void Clear() {
    s_Text.clear();
}

const std::string& Text() {
    return s_Text;
}

}  // namespace Engine::RecentErrors
