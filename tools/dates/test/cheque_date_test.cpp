/*
 * Runs chequeDateText over a table of typed dates with their Chinese capital forms, then over
 * texts that must give invalidDate; the input is printed with a failure to show which row broke.
 */
#include "tools/dates/cheque_date.hpp"

#include <gtest/gtest.h>

#include "common/test/error_of.hpp"

namespace tallyfold {
namespace {

TEST(ChequeDateText, WritesEachDateInTheBankFormThatLeavesNoRoomInFront) {
  // The year is spelled digit by digit without leading zeros, so 0100 gives 壹零零, while month and
  // day are spelled as numbers, so 12 gives 壹拾贰.
  const std::pair<const char*, const char*> cases[] = {
      // 零 before the months 1, 2 and 10.
      {"2026-01-15", "贰零贰陆年零壹月壹拾伍日"},
      {"2026年2月19日", "贰零贰陆年零贰月壹拾玖日"},
      {"2026/10/20", "贰零贰陆年零壹拾月零贰拾日"},
      // 零 before the days 1-10, 20 and 30.
      {"2000-03-05", "贰零零零年叁月零伍日"},
      {"2026-03-01", "贰零贰陆年叁月零壹日"},
      {"2026-10-30", "贰零贰陆年零壹拾月零叁拾日"},
      {"2026-11-10", "贰零贰陆年壹拾壹月零壹拾日"},
      {"0100-01-01", "壹零零年零壹月零壹日"},
      {"1999-09-09", "壹玖玖玖年玖月零玖日"},
      // Written as they are: the months 3-9, 11 and 12; the days 11-19, 21-29 and 31.
      {"2026-06-12", "贰零贰陆年陆月壹拾贰日"},
      {"2025.12.31", "贰零贰伍年壹拾贰月叁拾壹日"},
      {"2026-03-21", "贰零贰陆年叁月贰拾壹日"},
      {"2024-02-29", "贰零贰肆年零贰月贰拾玖日"},
      {"2026-11-19", "贰零贰陆年壹拾壹月壹拾玖日"},
  };
  for (const auto& [input, expected] : cases) {
    const Result<std::string> result = chequeDateText(input);
    ASSERT_TRUE(result.ok()) << input;
    EXPECT_EQ(result.value(), expected) << input;
  }
}

TEST(ChequeDateText, FailsWithInvalidDateForAnythingTheParserRejects) {
  // 0099-12-31 is the day before 0100-01-01, which the table above accepts, so the pair pins the
  // lower bound.
  for (const char* input : {"2026-02-30", "", "today", "2026-13-01", "2026-04-31", "0099-12-31",
                            "2026-06-12 10:00", "２０２６-06-12", "<img src=x onerror=alert(1)>"}) {
    const Result<std::string> result = chequeDateText(input);
    ASSERT_FALSE(result.ok()) << input;
    EXPECT_EQ(errorOf(result), "invalidDate") << input;
  }
}

}  // namespace
}  // namespace tallyfold
