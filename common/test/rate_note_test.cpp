/*
 * Checks when rateFractionNote reports that a bare rate was taken as a fraction, and which number
 * and percentage it then names.
 */
#include "common/rate_note.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tallyfold {
namespace {

TEST(RateFractionNote, NamesABareRateOfOneOrLessAndThePercentageItWasTakenAs) {
  struct Case {
    const char* text;
    double fraction;  // as the rate reader made it
    std::optional<RateFractionNote> note;
  };
  // The fraction alone cannot decide: 0.05 comes from both "0.05abc", which gets a note, and "5",
  // which gets none. The note's first text keeps the typed digits, while the percentage follows
  // the rounded fraction: 0.123457 gives "12.3457".
  const Case cases[] = {
      {"0.95", 0.95, RateFractionNote{"0.95", "95"}},
      {" 0.035 ", 0.035, RateFractionNote{"0.035", "3.5"}},
      {"1", 1, RateFractionNote{"1", "100"}},
      {"0.1234567", 0.123457, RateFractionNote{"0.1234567", "12.3457"}},
      {".5", 0.5, RateFractionNote{"0.5", "50"}},
      {"0.05abc", 0.05, RateFractionNote{"0.05", "5"}},
      // Read as typed: a percentage, a number above 1, zero, or nothing readable.
      {"0.95%", 0.0095, std::nullopt},
      {"0.95\uFF05", 0.0095, std::nullopt},
      {"5", 0.05, std::nullopt},
      {"1.5", 0.015, std::nullopt},
      {"0", 0, std::nullopt},
      {"abc", 0, std::nullopt},
      {"", 0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(rateFractionNote(c.text, c.fraction), c.note);
  }
}

}  // namespace
}  // namespace tallyfold
