/*
 * Checks the comparison of a typed amount with an uppercase text, where two answers stay apart:
 * whether the amounts agree to the cent, and whether the text is the standard writing of the
 * amount it reads as. Fixed tables cover agreement, disagreement and errors, and a last sweep
 * writes amounts of growing size and reads them back.
 */
#include "tools/amount/rmb_verify.hpp"

#include <gtest/gtest.h>

#include <string>

#include "common/test/error_of.hpp"
#include "tools/amount/rmb_uppercase.hpp"

namespace tallyfold {
namespace {

TEST(RmbVerify, ComparesTheTypedAmountWithTheUppercaseToTheCent) {
  struct Case {
    const char* amountText;
    const char* uppercaseText;
    bool match;
    double amount;
    const char* rmb;
    double parsedAmount;
    bool wellFormed;
  };
  // The typed amount is rounded before it is compared, so 1.005 becomes 1 and matches 壹圆整. 壹佰零壹圆
  // fails twice: it reads as 101, and it lacks the closing 整.
  const Case cases[] = {
      {"1234.56", "壹仟贰佰叁拾肆圆伍角陆分", true, 1234.56, "壹仟贰佰叁拾肆圆伍角陆分", 1234.56, true},
      {"1.005", "壹圆整", true, 1, "壹圆整", 1, true},
      {"-0.004", "零圆整", true, -0.0, "负零圆整", 0, true},
      {"(12.3)", "负壹拾贰圆叁角", true, -12.3, "负壹拾贰圆叁角", -12.3, true},
      {"100", "壹佰零壹圆", false, 100, "壹佰圆整", 101, false},
      {"100", "负壹佰圆", false, 100, "壹佰圆整", -100, false},
      // The amounts agree, but the text is not how the amount is written.
      {"20", "壹拾拾圆整", true, 20, "贰拾圆整", 20, false},
      {"0.55", "伍分伍角", true, 0.55, "伍角伍分", 0.55, false},
      {"1000000000000", "壹万亿圆整", true, 1e12, "壹兆圆整", 1e12, false},
      {"¥100", "人民币壹佰元正", true, 100, "壹佰圆整", 100, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.amountText) + " / " + c.uppercaseText);
    const Result<RmbCheck> result = rmbVerify(c.amountText, c.uppercaseText);
    ASSERT_TRUE(result.ok()) << errorOf(result);
    EXPECT_EQ(result->match, c.match);
    // A negative zero equals 0 here, so this line does not pin the sign in the -0.004 case; the 负
    // in rmb shows it.
    EXPECT_EQ(result->amount, c.amount);
    EXPECT_EQ(result->rmb, c.rmb);
    EXPECT_EQ(result->parsedAmount, c.parsedAmount);
    EXPECT_EQ(result->wellFormed, c.wellFormed);
  }
}

TEST(RmbVerify, FailsWithTheTypedAmountsErrorFirst) {
  struct Case {
    const char* amountText;
    const char* uppercaseText;
    const char* error;
  };
  // Where both texts are bad the typed amount's error wins: abc with 两元 gives invalidAmount, not
  // invalidUppercase.
  const Case cases[] = {
      {"abc", "两元", "invalidAmount"},
      {"100000000000000000000", "", "amountTooLarge"},
      {"5", "", "empty"},
      {"5", "两元", "invalidUppercase"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.amountText) + " / " + c.uppercaseText);
    const Result<RmbCheck> result = rmbVerify(c.amountText, c.uppercaseText);
    EXPECT_EQ(errorOf(result), c.error);
  }
}

// Whatever the magnitude, the writer's cents are those of the rounded double, never a
// hundredth cent, and the reader gets the same amount back from the text, with or
// without 负.
TEST(RmbVerify, ReadsBackEveryWrittenAmount) {
  for (double yuan = 1; yuan < 1e16; yuan *= 1.7) {
    for (const char* cents : {"", ".99", ".995", ".994", ".01", ".5", ".05", ".19", ".91"}) {
      for (const char* sign : {"", "-"}) {
        // The cast drops the fraction that the factor 1.7 brings in, so the text is plain digits
        // plus the chosen cents: 2.89 with .995 gives 2.995. Below 10^16 the number fits a long
        // long.
        const std::string amountText = sign + std::to_string(static_cast<long long>(yuan)) + cents;
        SCOPED_TRACE(amountText);
        const Result<AmountText> written = rmbToUppercase(amountText);
        if (!written.ok()) continue;  // rounded up to 10^16
        const Result<RmbCheck> result = rmbVerify(amountText, written->text);
        ASSERT_TRUE(result.ok());
        EXPECT_TRUE(result->match) << written->text << " read as " << result->parsedAmount;
        EXPECT_TRUE(result->wellFormed) << written->text;
      }
    }
  }
}

}  // namespace
}  // namespace tallyfold
