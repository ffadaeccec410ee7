/*
 * Fixes the verdict judgeNavigation gives a URI: the page's own origin loads, http and https links
 * go to the browser, and the other cases, the empty text included, are refused.
 */
#include "host/navigation_policy.hpp"

#include <gtest/gtest.h>

namespace tallyfold {
namespace {

TEST(JudgeNavigation, keepsThePageOriginSendsWebLinksOutAndRefusesTheRest) {
  const std::pair<std::string_view, NavigationVerdict> cases[] = {
      {"app://localhost/", NavigationVerdict::load},
      {"app://localhost/index.html#about", NavigationVerdict::load},
      {"https://vormelt.example/", NavigationVerdict::openInBrowser},
      {"http://vormelt.example/x?y", NavigationVerdict::openInBrowser},
      {"file:///home/user/dropped.txt", NavigationVerdict::refuse},
      {"app://elsewhere/", NavigationVerdict::refuse},
      {"about:blank", NavigationVerdict::refuse},
      {"data:text/html,<b>x</b>", NavigationVerdict::refuse},
      {"javascript:alert(1)", NavigationVerdict::refuse},
      {"blob:app://localhost/0b4c", NavigationVerdict::refuse},
      {"httpsx://vormelt.example/", NavigationVerdict::refuse},
      {"", NavigationVerdict::refuse},
  };
  for (const auto& [uri, verdict] : cases) EXPECT_EQ(judgeNavigation(uri), verdict) << uri;
}

}  // namespace
}  // namespace tallyfold
