/*
 * Checks the coefficient tables for their shape and for a sample of leading terms. The series code
 * finds its terms through the bounds stored in XL0 and the span sizes of XL1, so a wrong bound
 * would make it take one kind of coefficient for another. Sampled values are compared at the
 * precision of the printed ones.
 */
#include "calendar/astro/series_tables.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>

namespace tallyfold {
namespace {

// A coefficient as printed with `decimals` decimals: the table value must round to it.
void expectPrinted(double actual, double printed, int decimals) {
  // Half a unit of the last printed decimal: 9 decimals allow 5e-10, 2 decimals 0.005.
  EXPECT_NEAR(actual, printed, 0.5 * std::pow(10.0, -decimals)) << "printed as " << printed;
}

TEST(XL0, holdsTheAmplitudeDivisorAndTheBlockBounds) {
  EXPECT_EQ(XL0[0], 10000000000.0);
  // Block j runs from bound j to bound j + 1. The repeated 1229 marks three empty blocks, B3 to
  // B5, and the last bound equals the table's size.
  const std::array<double, 19> bounds = {20,   578,  920,  1100, 1124, 1136, 1148, 1217, 1226, 1229,
                                         1229, 1229, 1229, 1937, 2363, 2618, 2633, 2660, 2666};
  for (std::size_t i = 0; i < bounds.size(); ++i) EXPECT_EQ(XL0[1 + i], bounds[i]) << "bound " << i;
  EXPECT_EQ(XL0.size(), 2666U);
}

TEST(XL0, longitudeBlocksHoldTheirTermCounts) {
  const std::array<double, 6> terms = {186, 114, 60, 8, 4, 4};
  // Three numbers a term: L0 has (578 - 20) / 3 = 186.
  for (std::size_t j = 0; j < terms.size(); ++j)
    EXPECT_EQ((XL0[2 + j] - XL0[1 + j]) / 3, terms[j]) << "L" << j;
}

TEST(XL0, leadingTermsAreThePublishedOnes) {
  struct Term {
    std::size_t at;
    double a, b, c;
    int decimals;  // of B and C as printed
  };
  // The positions are block starts, except 23 and 581, which are second terms. 62833196674749 over
  // the divisor 1e10 is 6283.32 rad per millennium, the mean motion.
  const std::array<Term, 7> terms = {{
      {20, 17534704567, 0, 0, 0},
      {23, 334165646, 4.669256804, 6283.075849991, 9},
      {578, 62833196674749, 0, 0, 0},
      {581, 20605886, 2.67823456, 6283.07584999, 8},
      {920, 5291887, 0, 0, 0},
      {1100, 28923, 5.84384, 6283.07585, 5},
      {1124, 11408, 3.14159, 0, 5},
  }};
  for (const Term& term : terms) {
    SCOPED_TRACE(term.at);
    // Amplitudes are whole numbers in the table's unit, so they are compared exactly.
    EXPECT_EQ(XL0[term.at], term.a);
    expectPrinted(XL0[term.at + 1], term.b, term.decimals);
    expectPrinted(XL0[term.at + 2], term.c, term.decimals);
  }
  EXPECT_EQ(XL0[1136], 88);
  expectPrinted(XL0[1137], 3.14, 2);
  EXPECT_EQ(XL0[1138], 0);
}

TEST(XL1, holdsTheTermCountsPerPowerOfTime) {
  const std::array<std::size_t, 4> terms = {442, 149, 34, 2};
  for (std::size_t c = 0; c < terms.size(); ++c) EXPECT_EQ(XL1[c].size(), 6 * terms[c]) << "t^" << c;
}

TEST(XL1, leadingTermsAreThePublishedOnes) {
  struct Term {
    std::size_t power;
    std::size_t at;
    std::array<double, 6> printed;
    std::array<int, 6> decimals;
  };
  // The second field counts numbers, not terms, so 6 is the second term of its block.
  const std::array<Term, 6> terms = {{
      {0, 0, {22639.586, 0.78475822, 8328.691424623, 1.5229241, 25.0719, -0.123598}, {3, 8, 9, 7, 4, 6}},
      {0, 6, {4586.438, 0.1873974, 7214.06286536, -2.184756, -18.86, 0.0828}, {3, 7, 8, 6, 2, 4}},
      {1, 0, {1.6768, 4.66926, 628.301955, -0.0266, 0.1, -0.005}, {4, 5, 6, 4, 1, 3}},
      {2, 0, {0.00487, 4.6693, 628.30196, -0.027, 0, -0.01}, {5, 4, 5, 3, 0, 2}},
      {3, 0, {0.000012, 1.041, -2.3012, 1.52, 25, -0.1}, {6, 3, 4, 2, 0, 1}},
      {3, 6, {0.0000017, 0.31, -0.711, 0, 0, 0}, {7, 2, 3, 0, 0, 0}},
  }};
  for (const Term& term : terms) {
    SCOPED_TRACE(testing::Message() << "t^" << term.power << " at " << term.at);
    for (std::size_t i = 0; i < 6; ++i)
      expectPrinted(XL1[term.power][term.at + i], term.printed[i], term.decimals[i]);
  }
}

}  // namespace
}  // namespace tallyfold
