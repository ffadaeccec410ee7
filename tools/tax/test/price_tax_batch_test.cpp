/*
 * Checks the price and tax split of a pasted column from the reading of a line to the table that
 * is copied. One mixed column with its expected rows serves several tests, so line endings and
 * cutting into pieces are measured against the same answer. The cell tests send rows out as text
 * and back, and require the copy made from them to be identical. Amounts are compared as text,
 * which also fixes their two decimals.
 */
#include "tools/tax/price_tax_batch.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

namespace tallyfold {
namespace {

// What one row should hold. An empty row has empty strings and no error, so it is checked like a
// successful one.
struct ExpectedRow {
  int line;
  const char* input;
  const char* excl;  // nullptr: the row failed with `error`
  const char* tax;
  const char* incl;
  const char* rateText;
  const char* error;  // the code's name
};

ExpectedRow ok(int line, const char* input, const char* excl, const char* tax, const char* incl,
               const char* rateText) {
  return {line, input, excl, tax, incl, rateText, nullptr};
}

// The null amounts are never compared: `expectRows` looks at `error` first.
ExpectedRow failed(int line, const char* input, const char* error) {
  return {line, input, nullptr, nullptr, nullptr, nullptr, error};
}

// An empty pasted line keeps its place.
ExpectedRow empty(int line) { return {line, "", "", "", "", "", nullptr}; }

void expectRows(const std::vector<PriceTaxBatchRow>& rows, const std::vector<ExpectedRow>& expected) {
  // An assertion, since the loop indexes both lists by the same number.
  ASSERT_EQ(rows.size(), expected.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(expected[i].line));
    EXPECT_EQ(rows[i].line, expected[i].line);
    EXPECT_EQ(rows[i].input, expected[i].input);
    if (expected[i].error != nullptr) {
      // Has to stop here if no error is set, because the next line reads it.
      ASSERT_TRUE(rows[i].error.has_value());
      EXPECT_EQ(errorCodeName(*rows[i].error), expected[i].error);
      // Joined, the four texts are empty only if each of them is, so a failed row cannot carry
      // partial amounts.
      EXPECT_EQ(rows[i].excl + rows[i].tax + rows[i].incl + rows[i].rateText, "");
      continue;
    }
    // The message after the check is built only on failure, that is, only when there is an error
    // to name.
    EXPECT_FALSE(rows[i].error.has_value()) << errorCodeName(*rows[i].error);
    EXPECT_EQ(rows[i].excl, expected[i].excl);
    EXPECT_EQ(rows[i].tax, expected[i].tax);
    EXPECT_EQ(rows[i].incl, expected[i].incl);
    EXPECT_EQ(rows[i].rateText, expected[i].rateText);
  }
}

// Covers each separator, a missing rate, a grouped number and an empty line in the middle.
constexpr std::string_view mixedColumn =
    "1130\n"
    "1000,6%\n"
    "2000\t13%\n"
    "abc\n"
    "1000,\n"
    "1,130\n"
    "500;9\n"
    "1000\uFF0C0.06\n"
    "\n"
    "300 ; 1";

// With tax included the price is the amount divided by 1 + rate: 1000 / 1.06 is 943.40, and the
// tax is the remaining 56.60. A rate above 1 is read as a percentage and one up to 1 as a
// fraction, so "9" is 9 %, "0.06" is 6 % and "1" is 100 %. The fifth line ends in a comma, so its
// rate is given but empty, which is an error and not the default.
const std::vector<ExpectedRow> mixedColumnRows = {
    ok(1, "1130", "1000.00", "130.00", "1130.00", "13%"),
    ok(2, "1000,6%", "943.40", "56.60", "1000.00", "6%"),
    ok(3, "2000\t13%", "1769.91", "230.09", "2000.00", "13%"),
    failed(4, "abc", "invalidAmount"),
    failed(5, "1000,", "invalidRate"),
    // One grouped number is one amount at the default rate.
    ok(6, "1,130", "1000.00", "130.00", "1130.00", "13%"),
    ok(7, "500;9", "458.72", "41.28", "500.00", "9%"),
    ok(8, "1000\uFF0C0.06", "943.40", "56.60", "1000.00", "6%"),
    empty(9),
    ok(10, "300 ; 1", "150.00", "150.00", "300.00", "100%"),
};

TEST(SplitPriceTaxBatch, SplitsEachLineAtItsOwnRateOrTheDefault) {
  expectRows(splitPriceTaxBatch(mixedColumn, 0.13, TaxMode::inclusive), mixedColumnRows);
}

// Every line feed gets a carriage return before it, and one more line end is added, which must not
// produce an eleventh row.
TEST(SplitPriceTaxBatch, ReadsCarriageReturnLineFeedLikeLineFeed) {
  std::string crlf;
  for (char c : mixedColumn) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  expectRows(splitPriceTaxBatch(crlf + "\r\n", 0.13, TaxMode::inclusive), mixedColumnRows);
}

// With tax excluded the amount is the price and the tax comes on top: 1000 at 6 % gives 1060. The
// third line holds a tab, so its comma does not separate anything: the second field is ",9", which
// is no rate.
TEST(SplitPriceTaxBatch, TakesOnlyTheFirstTwoFieldsAndEveryKindOfSeparator) {
  expectRows(splitPriceTaxBatch(" 1000\uFF1B6 \n1000,6,junk;more\n1000\t,9", 0.13, TaxMode::exclusive),
             {
                 ok(1, "1000\uFF1B6", "1000.00", "60.00", "1060.00", "6%"),
                 ok(2, "1000,6,junk;more", "1000.00", "60.00", "1060.00", "6%"),
                 failed(3, "1000\t,9", "invalidRate"),
             });
}

// "1,130" beside a tab is 1130, and so is a grouped number alone, with a minus or a yen sign too.
// "1,13" is 1 at 13 %: 1 / 1.13 rounds to 0.88. "1000,1,130" is not grouped, as its first part has
// four digits, so it is 1000 at a rate of "1", which is 100 %, and the third field is ignored.
TEST(SplitPriceTaxBatch, ReadsASpreadsheetsCellsAtTabsAndGroupedNumbersWhole) {
  expectRows(splitPriceTaxBatch("1,130.00\t13%\n"
                                "22,600.00\n"
                                "-1,000,000.5\n"
                                "\u00A5200\n"
                                "\uFFE51,130\t9\n"
                                "1,130\t\t6\n"
                                "1,13\n"
                                "1000,1,130",
                                0.13, TaxMode::inclusive),
             {
                 ok(1, "1,130.00\t13%", "1000.00", "130.00", "1130.00", "13%"),
                 ok(2, "22,600.00", "20000.00", "2600.00", "22600.00", "13%"),
                 ok(3, "-1,000,000.5", "-884956.19", "-115044.31", "-1000000.50", "13%"),
                 ok(4, "\u00A5200", "176.99", "23.01", "200.00", "13%"),
                 ok(5, "\uFFE51,130\t9", "1036.70", "93.30", "1130.00", "9%"),
                 failed(6, "1,130\t\t6", "invalidRate"),  // the empty cell is the rate
                 // Not grouped by threes: an amount and its rate, as before.
                 ok(7, "1,13", "0.88", "0.12", "1.00", "13%"),
                 ok(8, "1000,1,130", "500.00", "500.00", "1000.00", "100%"),
             });
}

// The default of 2 is a fraction, 200 %, and applies to the last line only. Exactly 100 % is not
// marked.
TEST(SplitPriceTaxBatch, MarksRatesAboveOneHundredPercent) {
  const std::vector<PriceTaxBatchRow> rows = splitPriceTaxBatch("1000,150\n1000,100\n1000\t101%\n1000", 2);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_TRUE(rows[0].rateWarning);
  EXPECT_FALSE(rows[1].rateWarning);
  EXPECT_TRUE(rows[2].rateWarning);
  EXPECT_TRUE(rows[3].rateWarning);  // the default rate is marked as well
  EXPECT_FALSE(splitPriceTaxBatch("1000", 0.13)[0].rateWarning);
}

TEST(SplitPriceTaxBatch, KeepsEmptyLinesInPlaceButNotAfterTheLast) {
  expectRows(splitPriceTaxBatch("\n1130\r\n\r\n\t\n500\n\n\n", 0.13),
             {
                 empty(1),
                 ok(2, "1130", "1000.00", "130.00", "1130.00", "13%"),
                 empty(3),
                 empty(4),
                 ok(5, "500", "442.48", "57.52", "500.00", "13%"),
             });
}

// The mode holds for the whole batch, both for the default rate and for a line's own.
TEST(SplitPriceTaxBatch, UsesTheDirectionForEveryLine) {
  expectRows(splitPriceTaxBatch("1000\n1000,9%", 0.13, TaxMode::exclusive),
             {
                 ok(1, "1000", "1000.00", "130.00", "1130.00", "13%"),
                 ok(2, "1000,9%", "1000.00", "90.00", "1090.00", "9%"),
             });
}

TEST(SplitPriceTaxBatch, GivesNoRowsForBlankText) {
  EXPECT_TRUE(splitPriceTaxBatch("", 0.13).empty());
  // White space with line breaks is no content, so not even empty rows come back.
  EXPECT_TRUE(splitPriceTaxBatch("\n \r\n\t\n", 0.13).empty());
}

// The page passes the messages it shows; these stand in for them.
std::string messageOf(ErrorCode code) {
  // Every code other than the invalid amount gets the rate message; the rows used here fail in
  // these two ways only.
  return code == ErrorCode::invalidAmount ? "请输入有效金额" : "请输入有效税率（如 13 或 13%）";
}

TEST(PriceTaxBatchTsv, WritesAChineseHeaderAndOneLinePerPastedLine) {
  // The third line has a tab in its input, which must come out as a space or the row would gain a
  // column. Markup is copied as typed.
  const std::vector<PriceTaxBatchRow> rows =
      splitPriceTaxBatch("1130\n\n2000\t13%\nabc\n<b>5</b>\n1,x\n", 0.13, TaxMode::inclusive);
  EXPECT_EQ(priceTaxBatchTsv(rows, messageOf),
            "输入\t不含税\t税额\t含税\t税率\n"
            "1130\t1000.00\t130.00\t1130.00\t13%\n"
            "\n"
            "2000 13%\t1769.91\t230.09\t2000.00\t13%\n"
            "abc\t请输入有效金额\n"
            "<b>5</b>\t请输入有效金额\n"
            "1,x\t请输入有效税率（如 13 或 13%）");
}

// A long column is computed a piece at a time: any cut gives the rows of the whole, with
// the empty lines in the middle kept and those after the last line left out.
TEST(SplitPriceTaxBatch, InPiecesGivesTheRowsOfTheWholeColumn) {
  std::string column(mixedColumn);
  column += "\n\n1000,150\n\n\n";
  const std::vector<PastedLine> lines = splitPastedLines(column);
  const std::size_t rowCount = priceTaxBatchRowCount(lines);
  EXPECT_EQ(rowCount, 12u);
  const std::vector<PriceTaxBatchRow> whole = splitPriceTaxBatch(column, 0.13, TaxMode::inclusive);
  ASSERT_EQ(whole.size(), rowCount);
  // Tries every size from single lines to the whole batch. With pieces of 5 the starts are 0, 5
  // and 10, and the last piece finds only two lines.
  for (std::size_t piece = 1; piece <= rowCount; ++piece) {
    SCOPED_TRACE("pieces of " + std::to_string(piece));
    std::vector<PriceTaxBatchRow> joined;
    for (std::size_t first = 0; first < rowCount; first += piece) {
      // Pieces are asked for by place and size, the last one past the batch's end.
      const auto rows = splitPriceTaxLines(
          pastedLinesPiece(priceTaxBatchLines(lines), static_cast<double>(first), static_cast<double>(piece)),
          0.13, TaxMode::inclusive);
      joined.insert(joined.end(), rows.begin(), rows.end());
    }
    ASSERT_EQ(joined.size(), whole.size());
    for (std::size_t i = 0; i < whole.size(); ++i) {
      // The number must be the line's place in the column, not in its piece.
      EXPECT_EQ(joined[i].line, whole[i].line);
      EXPECT_EQ(joined[i].input, whole[i].input);
      EXPECT_EQ(joined[i].incl, whole[i].incl);
      EXPECT_EQ(joined[i].error, whole[i].error);
      EXPECT_EQ(joined[i].rateWarning, whole[i].rateWarning);
    }
  }
  EXPECT_EQ(priceTaxBatchLines(lines).size(), rowCount);
  // A piece starting right at the end is empty, not an error.
  EXPECT_TRUE(pastedLinesPiece(priceTaxBatchLines(lines), static_cast<double>(rowCount), 5).empty());
  EXPECT_EQ(priceTaxBatchRowCount(splitPastedLines("\n \r\n")), 0u);
}

// The page holds the rows as cells and hands them back for the copy: the same table.
TEST(PriceTaxBatchCells, HoldEveryFieldOfARowAndGiveTheSameCopy) {
  // One row of each sort: successful, empty, with a tab in its input, failed by amount, above 100
  // % and failed by rate.
  const std::vector<PriceTaxBatchRow> rows =
      splitPriceTaxBatch("1130\n\n2000\t13%\nabc\n1000,150\n1,x", 0.13, TaxMode::inclusive);
  const std::string cells = priceTaxBatchCells(rows);
  // A row of seven cells, an empty row of seven empty cells.
  EXPECT_TRUE(
      cells.starts_with("1130\n\n1000.00\n130.00\n1130.00\n13%\n\n"
                        "\n\n\n\n\n\n\n"
                        "2000\t13%\n\n"))
      << cells;
  // Each cell ends with a line feed, the last one too, so six rows give 42. The cast keeps both
  // sides of the comparison signed.
  EXPECT_EQ(std::count(cells.begin(), cells.end(), '\n'),
            static_cast<long>(rows.size() * priceTaxBatchCellsPerRow));
  // An unfinished row, as a damaged text would end, is left out.
  const std::vector<PriceTaxBatchRow> back = priceTaxBatchRowsFromCells(cells + "9\n\n");
  ASSERT_EQ(back.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE("row " + std::to_string(i));
    // The line number is not among the cells; it comes back from the row's position, which works
    // because empty rows are kept.
    EXPECT_EQ(back[i].line, rows[i].line);
    EXPECT_EQ(back[i].input, rows[i].input);
    EXPECT_EQ(back[i].error, rows[i].error);
    // The bars keep the fields apart, so a text that slipped into the neighbouring field would
    // show.
    EXPECT_EQ(back[i].excl + "|" + back[i].tax + "|" + back[i].incl + "|" + back[i].rateText,
              rows[i].excl + "|" + rows[i].tax + "|" + rows[i].incl + "|" + rows[i].rateText);
    EXPECT_EQ(back[i].rateWarning, rows[i].rateWarning);
  }
  EXPECT_EQ(priceTaxBatchTsv(back, messageOf), priceTaxBatchTsv(rows, messageOf));
  // No cells means no rows, not one empty row.
  EXPECT_TRUE(priceTaxBatchRowsFromCells("").empty());
}

TEST(PriceTaxBatchTsv, IsTheHeaderAloneWithoutRows) {
  // The header has no line break after it; each row brings its own in front.
  EXPECT_EQ(priceTaxBatchTsv({}, messageOf), "输入\t不含税\t税额\t含税\t税率");
}

}  // namespace
}  // namespace tallyfold
