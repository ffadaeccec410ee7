/*
 * Checks how a typed tax rate becomes a fraction, when a note explains that reading, and that the
 * built-in rate table agrees with the parser. Rates are compared exactly, so the parser's rounding
 * must land on the same double as the literal.
 */
#include "tools/tax/vat_rates.hpp"

#include <gtest/gtest.h>

#include <string>

namespace tallyfold {
namespace {

struct RateCase {
  const char* text;
  double rate;
};

// The percent sign decides the small numbers: "1" is 1 but "1%" is 0.01. Text after the leading
// number is ignored, as in "13abc".
TEST(ParseTaxRate, ReadsPercentagesAndFractions) {
  const RateCase cases[] = {
      {"13", 0.13},
      {"13%", 0.13},
      {"13\uFF05", 0.13},
      {" 6 % ", 0.06},
      {"\u30006\uFF05\u3000", 0.06},
      {"+5", 0.05},
      {"0.13", 0.13},
      {"13abc", 0.13},
      {"6.5", 0.065},
      {"13.5%", 0.135},
      {"0.1234567", 0.123457},
      {"1", 1},
      {"1%", 0.01},
      {"100", 1},
      {"150", 1.5},
      {"0", 0},
      {"0%", 0},
  };
  for (const RateCase& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<double> rate = parseTaxRate(c.text);
    ASSERT_TRUE(rate.has_value());
    EXPECT_EQ(*rate, c.rate);
  }
}

TEST(ParseTaxRate, RejectsNegativeUnreadableAndInfiniteRates) {
  // "1e308" is itself finite, but scaling its hundredth by a million for the rounding overflows.
  for (const char* text :
       {"", "   ", "-5", "-5%", "abc", "%", "\uFF05", "Infinity", "Infinity%", "1e308", "1e308%"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(parseTaxRate(text).has_value());
  }
}

// Zero reads as a rate yet gets no note, and the note's text comes without the surrounding spaces.
TEST(TaxRateNote, NotesOnlyABareRateOfOneOrLessThatReads) {
  const struct {
    const char* text;
    std::optional<RateFractionNote> note;
  } cases[] = {
      {"0.13", RateFractionNote{"0.13", "13"}},
      {"0.95", RateFractionNote{"0.95", "95"}},
      {"1", RateFractionNote{"1", "100"}},
      {"0.95%", std::nullopt},
      {" 0.06 ", RateFractionNote{"0.06", "6"}},
      {"13", std::nullopt},
      {"0.13%", std::nullopt},
      {"0.13\uFF05", std::nullopt},
      {"0", std::nullopt},
      {"-0.5", std::nullopt},
      {"abc", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(taxRateNote(c.text), c.note);
  }
}

// Editing a table row must keep label, value, id and description key in step.
TEST(VatRateTable, EveryRateReadsBackFromItsLabel) {
  for (const VatRate& rate : vatRateTable.rates) {
    SCOPED_TRACE(std::string(rate.label));
    EXPECT_EQ(parseTaxRate(rate.label), rate.value);
    EXPECT_EQ(rate.descriptionKey, "taxRate" + std::string(rate.id));
  }
}

}  // namespace
}  // namespace tallyfold
