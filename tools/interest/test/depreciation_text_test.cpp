#include "tools/interest/depreciation_text.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace tallyfold {
namespace {

TEST(DepreciationScheduleText, WritesOneLinePerMonthWithTwoDecimalAmounts) {
  const Result<Depreciation> result = computeDepreciation({"120000", "5000", "5"});
  ASSERT_TRUE(result.ok());
  const std::string text = depreciationScheduleText(result->schedule);

  EXPECT_EQ(text.substr(0, text.find('\n')), "1\t1\t1\t1916.67\t1916.67\t118083.33");
  EXPECT_EQ(text.substr(text.rfind('\n') + 1), "60\t5\t12\t1916.47\t115000.00\t5000.00");
  EXPECT_NE(text.find("\n12\t1\t12\t1916.67\t23000.04\t96999.96\n13\t2\t1\t"), std::string::npos);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 59);
  EXPECT_NE(text.back(), '\n');
}

TEST(DepreciationScheduleText, WritesZeroWithoutASignAndNothingForNoRows) {
  EXPECT_EQ(depreciationScheduleText({{12, 1, 12, 8.37, 100, -0.0}}), "12\t1\t12\t8.37\t100.00\t0.00");
  EXPECT_EQ(depreciationScheduleText({}), "");
}

}  // namespace
}  // namespace tallyfold
