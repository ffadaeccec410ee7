/*
 * Checks the tab-separated text made from a depreciation result by comparing exact strings. Typed
 * inputs go through computeDepreciation, and its schedule or whole result is then laid out as
 * text. The expected figures therefore pin the cent rounding as well as the columns.
 */
#include "tools/interest/depreciation_text.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace tallyfold {
namespace {

TEST(DepreciationScheduleText, WritesOneLinePerMonthWithTwoDecimalAmounts) {
  const Result<Depreciation> result = computeDepreciation({"120000", "5000", "5", "", ""});
  ASSERT_TRUE(result.ok());
  const std::string text = depreciationScheduleText(result->schedule);

  // 115000 over 60 months rounds to 1916.67; 59 of those make 113083.53, so the last month takes
  // the 1916.47 left and the book value lands on 5000.00.
  EXPECT_EQ(text.substr(0, text.find('\n')), "1\t1\t1\t1916.67\t1916.67\t118083.33");
  EXPECT_EQ(text.substr(text.rfind('\n') + 1), "60\t5\t12\t1916.47\t115000.00\t5000.00");
  EXPECT_NE(text.find("\n12\t1\t12\t1916.67\t23000.04\t96999.96\n13\t2\t1\t"), std::string::npos);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 59);
  EXPECT_NE(text.back(), '\n');
}

TEST(DepreciationScheduleText, WritesZeroWithoutASignAndNothingForNoRows) {
  // Plain two-decimal formatting would print the negative zero as -0.00.
  EXPECT_EQ(depreciationScheduleText({{12, 1, 12, 8.37, 100, -0.0}}), "12\t1\t12\t8.37\t100.00\t0.00");
  EXPECT_EQ(depreciationScheduleText({}), "");
}

TEST(DepreciationTables, GiveTheYearsAboveTheMonthsWithCalendarMonthsFromAStart) {
  const Result<Depreciation> plain = computeDepreciation({"10000", "", "2", "sumOfYearsDigits", ""});
  ASSERT_TRUE(plain.ok());
  const DepreciationTables tables = depreciationTables(*plain);
  EXPECT_EQ(tables.years,
            "年度\t折旧额\t累计折旧\t账面净值\n1\t6666.67\t6666.67\t3333.33\n2\t3333.33\t10000.00\t0.00");
  EXPECT_TRUE(tables.months.starts_with(
      "期数\t年\t月\t折旧额\t累计折旧\t账面净值\n1\t1\t1\t555.56\t555.56\t9444.44\n"));

  // From November: the first year runs to October of the next.
  const Result<Depreciation> dated = computeDepreciation({"10000", "", "2", "sumOfYearsDigits", "2026-11"});
  ASSERT_TRUE(dated.ok());
  const DepreciationTables calendar = depreciationTables(*dated);
  EXPECT_EQ(calendar.years,
            "年度\t月份\t折旧额\t累计折旧\t账面净值\n"
            "1\t2026-11 – 2027-10\t6666.67\t6666.67\t3333.33\n"
            "2\t2027-11 – 2028-10\t3333.33\t10000.00\t0.00");
  EXPECT_TRUE(calendar.months.starts_with("期数\t年\t月份\t折旧额\t累计折旧\t账面净值\n1\t1\t2026-11\t"));
  // Eleven months at 277.78 make 3055.58, so month 24 takes the remaining 277.75 of the second
  // year's 3333.33.
  EXPECT_TRUE(calendar.months.ends_with("\n24\t2\t2028-10\t277.75\t10000.00\t0.00"));
}

}  // namespace
}  // namespace tallyfold
