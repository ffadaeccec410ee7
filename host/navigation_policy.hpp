#pragma once
#include <string_view>

namespace tallyfold {

enum class NavigationVerdict { load, openInBrowser, refuse };

// The window only ever shows the page origin; web links leave for the user's
// browser, every other scheme (file drops, data:, about:, ...) goes nowhere.
NavigationVerdict judgeNavigation(std::string_view uri);

}  // namespace tallyfold
