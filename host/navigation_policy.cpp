/*
 * Decides by prefix and leaves the origin test to pagePathOfUri, so navigation and page serving
 * agree on what belongs to the page.
 */
#include "host/navigation_policy.hpp"

#include "host/page_serving.hpp"

namespace tallyfold {

NavigationVerdict judgeNavigation(std::string_view uri) {
  if (pagePathOfUri(uri)) return NavigationVerdict::load;
  if (uri.starts_with("https://") || uri.starts_with("http://")) return NavigationVerdict::openInBrowser;
  return NavigationVerdict::refuse;
}

}  // namespace tallyfold
