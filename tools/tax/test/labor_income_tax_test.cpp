/*
 * Pins the tax on one-off payments of three kinds, for a single payment and for a pasted column.
 * The single-payment table fixes how the base is taken, which rate applies and how each figure is
 * rounded. The batch tests then check that lines keep their places, that bad lines fail alone
 * without stopping the rest, and that the copied table shows both outcomes.
 */
#include "tools/tax/labor_income_tax.hpp"

#include <gtest/gtest.h>

#include <string>

#include "common/test/error_of.hpp"

namespace tallyfold {
namespace {

// One payment as typed with its expected figures. `base` is what the rate applies to, not the
// payment itself, and `net` is the payment less `tax`.
struct PaymentCase {
  const char* kind;
  const char* income;
  double base;
  double ratePercent;
  double quickDeduction;
  double tax;
  double net;
};

// Each kind a cent either side of 800 and 4 000 (how the base is taken) and of 20 000
// and 50 000, and labour remuneration either side of the payments whose base is 20 000
// and 50 000, its own bounds.
TEST(LaborIncomeTax, TakesTheBaseAndRateOfEachKind) {
  // Up to 4000 the base is the payment less 800, not below 0; above that it is 80 % of the
  // payment, and both give 3200 at 4000. An author's base is 70 % of that: 5000 gives 4000, then
  // 2800, taxed 560. Labour remuneration of 30,000 has a base of 24000, taxed 7200 - 2000 = 5200.
  // Only labour moves to 30 % and 40 %, by its base, so the change comes just after a payment of
  // 25000 and not after 20000. With no base the rate still reads 20.
  const PaymentCase cases[] = {
      {"labor", "0.01", 0.00, 20, 0, 0.00, 0.01},
      {"author", "0.01", 0.00, 20, 0, 0.00, 0.01},
      {"royalty", "0.01", 0.00, 20, 0, 0.00, 0.01},
      {"labor", "799.99", 0.00, 20, 0, 0.00, 799.99},
      {"author", "799.99", 0.00, 20, 0, 0.00, 799.99},
      {"royalty", "799.99", 0.00, 20, 0, 0.00, 799.99},
      {"labor", "800", 0.00, 20, 0, 0.00, 800.00},
      {"author", "800", 0.00, 20, 0, 0.00, 800.00},
      {"royalty", "800", 0.00, 20, 0, 0.00, 800.00},
      {"labor", "800.01", 0.01, 20, 0, 0.00, 800.01},
      {"author", "800.01", 0.01, 20, 0, 0.00, 800.01},
      {"royalty", "800.01", 0.01, 20, 0, 0.00, 800.01},
      {"labor", "3999.99", 3199.99, 20, 0, 640.00, 3359.99},
      {"author", "3999.99", 2239.99, 20, 0, 448.00, 3551.99},
      {"royalty", "3999.99", 3199.99, 20, 0, 640.00, 3359.99},
      {"labor", "4000", 3200.00, 20, 0, 640.00, 3360.00},
      {"author", "4000", 2240.00, 20, 0, 448.00, 3552.00},
      {"royalty", "4000", 3200.00, 20, 0, 640.00, 3360.00},
      {"labor", "4000.01", 3200.01, 20, 0, 640.00, 3360.01},
      {"author", "4000.01", 2240.01, 20, 0, 448.00, 3552.01},
      {"royalty", "4000.01", 3200.01, 20, 0, 640.00, 3360.01},
      {"labor", "19999.99", 15999.99, 20, 0, 3200.00, 16799.99},
      {"author", "19999.99", 11199.99, 20, 0, 2240.00, 17759.99},
      {"royalty", "19999.99", 15999.99, 20, 0, 3200.00, 16799.99},
      {"labor", "20000", 16000.00, 20, 0, 3200.00, 16800.00},
      {"author", "20000", 11200.00, 20, 0, 2240.00, 17760.00},
      {"royalty", "20000", 16000.00, 20, 0, 3200.00, 16800.00},
      {"labor", "20000.01", 16000.01, 20, 0, 3200.00, 16800.01},
      {"author", "20000.01", 11200.01, 20, 0, 2240.00, 17760.01},
      {"royalty", "20000.01", 16000.01, 20, 0, 3200.00, 16800.01},
      {"labor", "25000", 20000.00, 20, 0, 4000.00, 21000.00},
      {"labor", "25000.01", 20000.01, 30, 2000, 4000.00, 21000.01},
      {"author", "25000.01", 14000.01, 20, 0, 2800.00, 22200.01},
      {"royalty", "25000.01", 20000.01, 20, 0, 4000.00, 21000.01},
      {"labor", "49999.99", 39999.99, 30, 2000, 10000.00, 39999.99},
      {"author", "49999.99", 27999.99, 20, 0, 5600.00, 44399.99},
      {"royalty", "49999.99", 39999.99, 20, 0, 8000.00, 41999.99},
      {"labor", "50000", 40000.00, 30, 2000, 10000.00, 40000.00},
      {"author", "50000", 28000.00, 20, 0, 5600.00, 44400.00},
      {"royalty", "50000", 40000.00, 20, 0, 8000.00, 42000.00},
      {"labor", "50000.01", 40000.01, 30, 2000, 10000.00, 40000.01},
      {"author", "50000.01", 28000.01, 20, 0, 5600.00, 44400.01},
      {"royalty", "50000.01", 40000.01, 20, 0, 8000.00, 42000.01},
      {"labor", "62500", 50000.00, 30, 2000, 13000.00, 49500.00},
      {"labor", "62500.01", 50000.01, 40, 7000, 13000.00, 49500.01},
      {"author", "62500.01", 35000.01, 20, 0, 7000.00, 55500.01},
      {"royalty", "62500.01", 50000.01, 20, 0, 10000.00, 52500.01},
      {"labor", "100,000", 80000.00, 40, 7000, 25000.00, 75000.00},
      // What the view was once walked through.
      {"labor", "3000", 2200.00, 20, 0, 440.00, 2560.00},
      {"labor", "30,000", 24000.00, 30, 2000, 5200.00, 24800.00},
      {"author", "5000", 2800.00, 20, 0, 560.00, 4440.00},
  };
  for (const PaymentCase& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " " + c.income);
    // The kind goes in as text, the way the page names it, so this also covers reading the name.
    const Result<LaborIncomeTax> result = laborIncomeTax(std::string_view(c.kind), c.income);
    ASSERT_TRUE(result.ok()) << errorOf(result);
    EXPECT_EQ(result->base, c.base);
    EXPECT_EQ(result->ratePercent, c.ratePercent);
    EXPECT_EQ(result->quickDeduction, c.quickDeduction);
    // Labour tax does not jump at its bounds: a base of 20000 gives 4000 both at 20 % and at 30 %
    // less 2000, and a base of 50000 gives 13000 on either side.
    EXPECT_EQ(result->tax, c.tax);
    EXPECT_EQ(result->net, c.net);
  }
}

TEST(LaborIncomeTax, TakesOnlyAPaymentAboveZeroOfAKnownKind) {
  // Zero is refused here, though a bonus of 0 is accepted. The long number is the exclusive upper
  // limit.
  for (const char* income : {"", "  ", "0", "0.00", "-100", "(5)", "abc", "10000000000000", "<i>5</i>"}) {
    EXPECT_EQ(errorOf(laborIncomeTax(std::string_view("labor"), income)), "invalidIncome") << income;
  }
  // Kind names are matched by case, so "Labor" is unknown. The income is valid, which leaves the
  // kind as the only cause of the error.
  for (const char* kind : {"", "Labor", "salary"}) {
    EXPECT_EQ(errorOf(laborIncomeTax(std::string_view(kind), "5000")), "invalidIncomeKind") << kind;
    // For a batch, an unknown kind fails the call as a whole instead of marking every row.
    EXPECT_EQ(errorOf(laborIncomeBatch(std::string_view(kind), "5000")), "invalidIncomeKind") << kind;
  }
}

// The page names the kind as text; each name is read as the kind it names.
TEST(LaborIncomeBatch, ReadsTheKindTheTextNames) {
  // 62 500.01 is taxed differently by each kind.
  const struct {
    const char* name;
    double tax;
  } kinds[] = {{"labor", 13000}, {"author", 7000}, {"royalty", 10000}};
  // Each tax differs, so a name read as another kind cannot pass unnoticed: labour takes 50000.01
  // * 40 % - 7000, author 35000.01 * 20 %, royalty 50000.01 * 20 %.
  for (const auto& [name, tax] : kinds) {
    SCOPED_TRACE(name);
    const Result<std::vector<LaborIncomeBatchRow>> rows =
        laborIncomeBatch(std::string_view(name), "62500.01\n");
    ASSERT_TRUE(rows.ok()) << errorOf(rows);
    // The line break at the end opens one more, empty line, and that line has a row of its own.
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[0].result->value().tax, tax);
    // No result at all marks an empty line, as distinct from a result holding an error.
    EXPECT_FALSE((*rows)[1].result);
  }
}

TEST(LaborIncomeBatch, GivesEveryPastedLineItsRowInOrder) {
  // Given the kind as a value there is nothing to fail as a whole, so the rows come back directly
  // and not inside a Result. The text mixes both kinds of line ending, surrounding spaces, an
  // empty line and a final line break.
  const std::vector<LaborIncomeBatchRow> rows =
      laborIncomeBatch(IncomeKind::labor, " 5000\r\n\r\nabc\n张三\t800\n30,000 \n");
  ASSERT_EQ(rows.size(), 6u);
  const char* inputs[] = {"5000", "", "abc", "张三\t800", "30,000", ""};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].line, static_cast<int>(i + 1));
    EXPECT_EQ(rows[i].input, inputs[i]);
    // A result is there exactly when the trimmed line has text, whether that text could be
    // computed or not.
    EXPECT_EQ(rows[i].result.has_value(), !rows[i].input.empty());
  }
  EXPECT_EQ(rows[0].result->value().tax, 800);
  EXPECT_EQ(errorOf(*rows[2].result), "invalidIncome");
  // Cells of a spreadsheet row are not one payment, even where their digits would read as one.
  EXPECT_EQ(errorOf(*rows[3].result), "severalColumns");
  // Two valid amounts side by side fail as well: the tab decides, not what the cells hold.
  EXPECT_EQ(errorOf(*laborIncomeBatch(IncomeKind::labor, "5000\t6000")[0].result), "severalColumns");
  EXPECT_EQ(rows[4].result->value().tax, 5200);
}

TEST(LaborIncomeBatchTsv, WritesOneLinePerPastedLineUnderTheHeader) {
  // The callback's "!" shows that the message comes from the caller. A failed row ends after its
  // message, with no empty cells to fill it up, and the empty line stays empty so that the table
  // still lines up with the source.
  const std::string tsv =
      laborIncomeBatchTsv(laborIncomeBatch(IncomeKind::author, "5000\n\n x \n62500.01"),
                          [](ErrorCode code) { return "!" + std::string(errorCodeName(code)); });
  EXPECT_EQ(tsv,
            "输入\t应纳税所得额\t税率\t速算扣除数\t应扣税额\t税后收入\n"
            "5000\t2800.00\t20%\t0.00\t560.00\t4440.00\n"
            "\n"
            "x\t!invalidIncome\n"
            "62500.01\t35000.01\t20%\t0.00\t7000.00\t55500.01");
}

}  // namespace
}  // namespace tallyfold
