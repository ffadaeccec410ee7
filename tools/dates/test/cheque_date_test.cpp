#include "tools/dates/cheque_date.hpp"

#include <gtest/gtest.h>

#include "common/test/error_of.hpp"

namespace tallyfold {
namespace {

TEST(ChequeDateText, WritesEachDateInChequeUppercase) {
  const std::pair<const char*, const char*> cases[] = {
      {"2026-06-12", "贰零贰陆年陆月壹拾贰日"},
      {"2026年1月1日", "贰零贰陆年壹月壹日"},
      {"2026/10/20", "贰零贰陆年拾月贰拾日"},
      {"2026-10-30", "贰零贰陆年拾月叁拾日"},
      {"2025.12.31", "贰零贰伍年壹拾贰月叁拾壹日"},
      {"2026-11-10", "贰零贰陆年壹拾壹月拾日"},
      {"2026-02-19", "贰零贰陆年贰月壹拾玖日"},
      {"2026-03-21", "贰零贰陆年叁月贰拾壹日"},
      {"2024-02-29", "贰零贰肆年贰月贰拾玖日"},
      {"2000-03-05", "贰零零零年叁月伍日"},
      {"0100-01-01", "壹零零年壹月壹日"},
      {"1999-09-09", "壹玖玖玖年玖月玖日"},
  };
  for (const auto& [input, expected] : cases) {
    const Result<std::string> result = chequeDateText(input);
    ASSERT_TRUE(result.ok()) << input;
    EXPECT_EQ(result.value(), expected) << input;
  }
}

TEST(ChequeDateText, FailsWithInvalidDateForAnythingTheParserRejects) {
  for (const char* input : {"2026-02-30", "", "today", "2026-13-01"}) {
    const Result<std::string> result = chequeDateText(input);
    ASSERT_FALSE(result.ok()) << input;
    EXPECT_EQ(errorOf(result), "invalidDate") << input;
  }
}

}  // namespace
}  // namespace tallyfold
