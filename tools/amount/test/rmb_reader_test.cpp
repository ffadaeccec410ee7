#include "tools/amount/rmb_reader.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "common/test/error_of.hpp"

namespace tallyfold {
namespace {

TEST(RmbParseUppercase, ReadsUppercaseAmounts) {
  struct Case {
    const char* input;
    double amount;
    const char* text;
  };
  const Case cases[] = {
      {"壹仟贰佰叁拾肆圆伍角陆分", 1234.56, "1234.56"},
      {"陆分伍角壹圆", 1.56, "1.56"},  // decimal pairs count wherever they stand
      {"人民币壹佰圆整", 100, "100.00"},
      {"人 民 币 壹 佰 圆 整", 100, "100.00"},
      {"\u3000人民币\t壹佰圆整\n", 100, "100.00"},
      {"壹佰元正", 100, "100.00"},
      {"十五元", 15, "15.00"},
      {"一百零五元正", 105, "105.00"},
      {"壹万零伍拾", 10050, "10050.00"},
      {"负壹佰圆", -100, "-100.00"},
      {"(负)壹佰圆", -100, "-100.00"},
      {"（负）壹佰圆整", -100, "-100.00"},
      {"（负壹佰圆", -100, "-100.00"},  // what follows 圆 is ignored
      {"负 壹佰圆", -100, "-100.00"},
      {"零圆整", 0, "0.00"},
      {"零", 0, "0.00"},
      {"整", 0, "0.00"},
      {"圆", 0, "0.00"},
      {"负零圆", -0.0, "0.00"},
      {"角", 0.1, "0.10"},  // a stray 角 or 分 counts as a digit of that value
      {"分", 0.01, "0.01"},
      {"壹圆零伍分", 1.05, "1.05"},
      {"壹拾圆零伍角", 10.5, "10.50"},
      {"伍角", 0.5, "0.50"},
      {"叁角", 0.3, "0.30"},
      {"壹圆伍角陆", 1.5, "1.50"},           // the 陆 after 圆 is ignored
      {"壹圆十角", 1, "1.00"},               // 十 is no jiao digit
      {"壹万亿", 1e12, "1000000000000.00"},  // big units compound as written
      {"壹万贰仟亿", 1.2e12, "1200000000000.00"},
      {"壹亿贰仟万", 120000000, "120000000.00"},
      {"壹贰", 2, "2.00"},
      {"壹圆贰元", 2, "2.00"},  // cut at 元; 圆 reads as the digit 0
      {"壹佰圆整。", 100, "100.00"},
      {"壹佰圆负", 100, "100.00"},
      {"壹佰圆\xFF", 100, "100.00"},
      {"玖仟玖佰玖拾玖兆玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖圆玖角玖分", 1e16,
       "10000000000000000.00"},
      // Where doubles step by 1/128 or 1/64, the cents still give the nearest double.
      {"玖拾玖兆玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾捌圆玖角壹分", 99999999999998.91,
       "99999999999998.91"},
      {"叁拾玖兆肆仟捌佰玖拾玖亿贰仟玖佰柒拾陆万肆仟柒佰陆拾伍圆壹角玖分", 39489929764765.19,
       "39489929764765.19"},
      // 负 changes only the sign: the same cents round to the same double.
      {"负玖拾玖兆玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾捌圆玖角壹分", -99999999999998.91,
       "-99999999999998.91"},
      {"负叁拾玖兆玖仟玖佰玖拾玖亿肆仟玖佰玖拾玖万玖仟玖佰玖拾捌圆玖角壹分", -39999949999998.91,
       "-39999949999998.91"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    const Result<UppercaseReading> result = rmbParseUppercase(c.input);
    ASSERT_TRUE(result.ok()) << errorOf(result);
    EXPECT_EQ(result->amount, c.amount);
    EXPECT_EQ(result->text, c.text);
  }
}

TEST(RmbParseUppercase, TellsWhetherTheTextIsTheStandardWritingOfItsAmount) {
  struct Case {
    const char* input;
    bool wellFormed;
    const char* standard;
  };
  const Case cases[] = {
      {"壹佰圆整", true, "壹佰圆整"},
      {"壹佰元正", true, "壹佰圆整"},
      {"人民币壹佰圆整", true, "壹佰圆整"},
      {" 人民币 壹 佰 圆 整 ", true, "壹佰圆整"},
      {"负壹佰圆整", true, "壹佰圆整"},
      {"（负）壹佰圆整", true, "壹佰圆整"},
      {"壹仟贰佰叁拾肆圆伍角陆分", true, "壹仟贰佰叁拾肆圆伍角陆分"},
      {"零圆整", true, "零圆整"},
      {"伍分", true, "伍分"},
      {"壹兆圆整", true, "壹兆圆整"},
      // Read as an amount, but not as that amount is written.
      {"壹拾拾圆整", false, "贰拾圆整"},
      {"壹仟仟元整", false, "贰仟圆整"},
      {"壹贰叁圆", false, "叁圆整"},
      {"伍分伍角", false, "伍角伍分"},
      {"壹圆壹圆", false, "壹圆整"},
      {"圆整", false, "零圆整"},
      {"壹佰圆", false, "壹佰圆整"},
      {"十五元", false, "壹拾伍圆整"},
      {"壹万亿圆整", false, "壹兆圆整"},
      {"壹佰圆整。", false, "壹佰圆整"},
      {"壹圆伍角陆", false, "壹圆伍角"},
      {"壹拾圆零伍角", false, "壹拾圆伍角"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    const Result<UppercaseReading> result = rmbParseUppercase(c.input);
    ASSERT_TRUE(result.ok()) << errorOf(result);
    EXPECT_EQ(result->wellFormed, c.wellFormed);
    EXPECT_EQ(result->standard, c.standard);
  }
  // Past what uppercase can write there is no standard writing to match.
  const Result<UppercaseReading> huge = rmbParseUppercase("壹亿兆圆整");
  ASSERT_TRUE(huge.ok());
  EXPECT_EQ(huge->standard, std::nullopt);
  EXPECT_FALSE(huge->wellFormed);
}

TEST(RmbParseUppercase, RefusesBlankAndUnknownCharacters) {
  struct Case {
    const char* input;
    const char* error;
  };
  const Case cases[] = {
      {"", "empty"},
      {" \u3000\t", "empty"},
      {"负（壹佰圆）", "invalidUppercase"},    // the （ stays before 圆
      {"人民币负壹佰圆", "invalidUppercase"},  // the sign is looked for first
      {"负负壹圆", "invalidUppercase"},
      {"两元", "invalidUppercase"},
      {"〇元", "invalidUppercase"},
      {"壹佰负圆", "invalidUppercase"},
      {"100元", "invalidUppercase"},
      {"壹\xFF佰圆", "invalidUppercase"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    const Result<UppercaseReading> result = rmbParseUppercase(c.input);
    EXPECT_EQ(errorOf(result), c.error);
  }
}

TEST(ParseUppercaseInteger, ReadsDigitsAndUnitsLeniently) {
  struct Case {
    std::u32string_view text;
    std::optional<double> value;
  };
  const Case cases[] = {
      {U"", 0},
      {U"零", 0},
      {U"拾万", 100000},
      {U"十五", 15},
      {U"佰", 100},
      {U"壹仟零壹", 1001},
      // A group unit multiplies everything since the last unit at least as large.
      {U"壹万亿", 1e12},
      {U"壹万贰仟亿", 1.2e12},
      {U"壹万贰仟亿叁仟万", 1200030000000},
      {U"壹兆贰仟亿", 1200000000000},
      {U"壹亿壹万", 100010000},
      {U"壹万壹亿", 1000100000000},
      {U"壹亿亿", 100000000},  // 亿 ends at the last 亿
      {U"壹亿兆", 1e20},
      {U"壹贰", 2},
      {U"贰拾角", 20.1},  // currency words read as digits of their value
      {U"两", std::nullopt},
      {U"壹a", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.value));
    EXPECT_EQ(parseUppercaseInteger(c.text), c.value);
  }
}

}  // namespace
}  // namespace tallyfold
