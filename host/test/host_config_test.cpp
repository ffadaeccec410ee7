/*
 * Checks that assembleHostConfig yields a configuration, with identity, window title and pages
 * filled in, only when the table holds /index.html.
 */
#include "host/host_config.hpp"

#include <gtest/gtest.h>

namespace tallyfold {
namespace {

constexpr unsigned char someBytes[] = {0x0b};

TEST(AssembleHostConfig, needsTheStartPageInTheTable) {
  const PageFile withIndex[] = {{"/assets/a.js", 0, someBytes}, {"/index.html", 0, someBytes}};
  const auto config = assembleHostConfig(withIndex);
  ASSERT_TRUE(config);
  EXPECT_EQ(config->identity.identifier, "com.vormelt.tallyfold");
  EXPECT_EQ(config->window.title, "Tallyfold");
  EXPECT_EQ(config->pages.size(), 2u);

  // A near miss such as /index.htm does not count, and an empty table fails too.
  const PageFile withoutIndex[] = {{"/assets/a.js", 0, someBytes}, {"/index.htm", 0, someBytes}};
  EXPECT_FALSE(assembleHostConfig(withoutIndex));
  EXPECT_FALSE(assembleHostConfig({}));
}

}  // namespace
}  // namespace tallyfold
