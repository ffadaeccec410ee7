/*
 * Pins down formatThousands and stripThousands through tables of inputs and expected results. The
 * cases cover rounding, signs, grouping, pasted full-width characters and the error code for each
 * kind of unreadable text. Failures are compared by name through errorOf.
 */
#include "tools/amount/amount_format.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/test/error_of.hpp"

namespace tallyfold {
namespace {

struct ThousandsCase {
  const char* input;
  int digits;
  const char* text;
};

// Several rows guard one rule each. "-2.5" gives "-3" because the magnitude is rounded, not the
// signed value. "1.005" gives "1.00" because the nearest double lies just below the tie, while
// 70368744177664.125 is held exactly and rounds up. "999.995" gains a digit in rounding, so
// grouping must come after it. From 10^21 on the text is in exponent form and gets no commas.
TEST(FormatThousands, GroupsTheRoundedMagnitudeAndKeepsTheSignOfTheValueRead) {
  const ThousandsCase cases[] = {
      {"1234567.89", 2, "1,234,567.89"},
      {"1234567.891", 2, "1,234,567.89"},
      {"1000", 2, "1,000.00"},
      {"123", 2, "123.00"},
      {"0", 2, "0.00"},
      {"-0", 2, "0.00"},
      {"-1234.5", 2, "-1,234.50"},
      {"(1234.5)", 2, "-1,234.50"},
      {"-0.001", 2, "-0.00"},
      {"999.995", 2, "1,000.00"},
      {"1.005", 2, "1.00"},
      {"1,2,3", 2, "123.00"},
      {"1234.56789", 4, "1,234.5679"},
      {"1234.5", 0, "1,235"},
      {"0.5", 0, "1"},
      {"-2.5", 0, "-3"},
      {"12345", 0, "12,345"},
      {"999999", 0, "999,999"},
      {"1000000", 0, "1,000,000"},
      {"12345678901234.56", 2, "12,345,678,901,234.56"},
      {"70368744177664.125", 2, "70,368,744,177,664.13"},
      {"99999999999999999999", 2, "100,000,000,000,000,000,000.00"},
      {"10000000000000000000000", 2, "1e+22"},
      {"-1,000,000,000,000,000,000,000", 0, "-1e+21"},
  };
  for (const ThousandsCase& c : cases) {
    SCOPED_TRACE(std::string(c.input) + " at " + std::to_string(c.digits));
    const Result<AmountText> result = formatThousands(c.input, c.digits);
    // Stops the test here, since the next line reads the value.
    ASSERT_TRUE(result.ok()) << errorOf(result);
    EXPECT_EQ(result->text, c.text);
  }
}

// Zero digits make the rounded text differ from the value, so a rounded `amount` would show.
TEST(FormatThousands, GivesTheAmountAsReadBeforeRounding) {
  EXPECT_EQ(formatThousands("1,234.5678", 0)->amount, 1234.5678);
  EXPECT_EQ(formatThousands("(2.5)", 0)->amount, -2.5);
}

// The escapes are full-width digits and both yen signs; a minus may stand before the sign, but the
// next test refuses one after it.
TEST(FormatThousands, ReadsAmountsAsPastedWithYenSignsAndFullWidthDigits) {
  EXPECT_EQ(formatThousands("\uFF11\uFF12\uFF13", 2)->text, "123.00");
  EXPECT_EQ(formatThousands("\u00A51234567.891", 2)->text, "1,234,567.89");
  EXPECT_EQ(formatThousands("-\uFFE5\uFF15", 2)->text, "-5.00");
}

// Blank text is "invalidAmount" here, whereas stripThousands calls it "empty".
TEST(FormatThousands, RejectsTextThatIsNotAnAmount) {
  for (const char* input : {"1e5", "abc", "\u00A5-5", "", "   ", ".5", "-(5)"}) {
    SCOPED_TRACE(input);
    const Result<AmountText> result = formatThousands(input, 2);
    EXPECT_EQ(errorOf(result), "invalidAmount");
  }
}

struct StripCase {
  const char* input;
  const char* text;
  double amount;
};

// Covers leading zeros, an inner space, a full-width comma and an ideographic space at the edge.
// 1e-7 comes out in exponent form.
TEST(StripThousands, WritesThePlainNumber) {
  const StripCase cases[] = {
      {"1,234,567.89", "1234567.89", 1234567.89},
      {"1,234.50", "1234.5", 1234.5},
      {"007", "7", 7},
      {"(1,000)", "-1000", -1000},
      {"12 345", "12345", 12345},
      {"0.0000001", "1e-7", 1e-7},
      {"1\uFF0C234", "1234", 1234},
      {" \u3000-1,000.10 ", "-1000.1", -1000.1},
  };
  for (const StripCase& c : cases) {
    SCOPED_TRACE(c.input);
    const Result<AmountText> result = stripThousands(c.input);
    ASSERT_TRUE(result.ok()) << errorOf(result);
    EXPECT_EQ(result->text, c.text);
    EXPECT_EQ(result->amount, c.amount);
  }
}

// Checks the text, because comparing amounts could not tell -0 from 0.
TEST(StripThousands, WritesNegativeZeroAsZero) {
  const Result<AmountText> result = stripThousands("-0");
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result->text, "0");
}

struct StripFailure {
  const char* input;
  const char* error;
};

// ",.," leaves "." once the commas are gone, so it is not empty but still no number. "1e21" shows
// that exponent text is refused as input.
TEST(StripThousands, TellsEmptyTextFromTextThatIsNotANumber) {
  const StripFailure cases[] = {
      {"", "empty"},
      {"   \t ", "empty"},
      {" ,，, ", "empty"},
      {",.,", "invalidAmount"},
      {"1e21", "invalidAmount"},
      {"abc", "invalidAmount"},
  };
  for (const StripFailure& c : cases) {
    SCOPED_TRACE(c.input);
    const Result<AmountText> result = stripThousands(c.input);
    EXPECT_EQ(errorOf(result), c.error);
  }
}

}  // namespace
}  // namespace tallyfold
