/*
 * Checks the conversion of a pasted column, from text cut into numbered lines, through one
 * conversion per line, to rows of input, output and error. The first cases enter with the whole
 * text; the later ones split it first and hand the lines on, which must give the same rows. A line
 * that fails keeps its place with an empty output and an error name, and the lines after it are
 * still converted.
 */
#include "tools/amount/format_batch.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/amount/amount_format.hpp"
#include "tools/amount/rmb_uppercase.hpp"

namespace tallyfold {
namespace {

std::vector<FormatBatchRow> thousandsBatch(std::string_view text, int digits = 2) {
  return runBatch(text, [digits](std::string_view line) { return formatThousands(line, digits); });
}

// The pointers are borrowed: whatever string they point into must live until expectRows returns.
struct ExpectedRow {
  int line;
  const char* input;
  const char* output;
  const char* error;  // the code's name; nullptr: no error
};

void expectRows(const std::vector<FormatBatchRow>& rows, const std::vector<ExpectedRow>& expected) {
  // A fatal assertion leaves only this helper, not the test that called it; here it keeps the loop
  // from indexing past the shorter vector.
  ASSERT_EQ(rows.size(), expected.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE("row " + std::to_string(i));
    EXPECT_EQ(rows[i].line, expected[i].line);
    EXPECT_EQ(rows[i].input, expected[i].input);
    EXPECT_EQ(rows[i].output, expected[i].output);
    if (expected[i].error == nullptr) {
      EXPECT_FALSE(rows[i].error.has_value()) << errorCodeName(*rows[i].error);
    } else {
      ASSERT_TRUE(rows[i].error.has_value());
      EXPECT_EQ(errorCodeName(*rows[i].error), expected[i].error);
    }
  }
}

TEST(RunBatch, ConvertsEachLineAndKeepsEmptyLinesInTheNumbering) {
  expectRows(thousandsBatch("1000\n\n1234.56\nabc"), {
                                                         {1, "1000", "1,000.00", nullptr},
                                                         {2, "", "", nullptr},
                                                         {3, "1234.56", "1,234.56", nullptr},
                                                         {4, "abc", "", "invalidAmount"},
                                                     });
}

TEST(RunBatch, ReadsCarriageReturnLineFeedLikeLineFeed) {
  // The carriage returns and the blanks around 1234.56 are gone from the input column, and the
  // final line feed opens a fifth, empty row.
  const std::vector<FormatBatchRow> crlf = thousandsBatch("1000\r\n\r\n 1234.56 \r\nabc\r\n");
  expectRows(crlf, {
                       {1, "1000", "1,000.00", nullptr},
                       {2, "", "", nullptr},
                       {3, "1234.56", "1,234.56", nullptr},
                       {4, "abc", "", "invalidAmount"},
                       {5, "", "", nullptr},
                   });
}

TEST(RunBatch, GivesOnlyEmptyRowsForBlankText) {
  // Even empty text is one line, so it gives one row and not none.
  expectRows(thousandsBatch(""), {{1, "", "", nullptr}});
  expectRows(thousandsBatch(" \n\t\n\u3000"), {
                                                  {1, "", "", nullptr},
                                                  {2, "", "", nullptr},
                                                  {3, "", "", nullptr},
                                              });
}

TEST(RunBatch, RefusesALineOfSeveralCellsInsteadOfJoiningTheirDigits) {
  // The unary plus turns each lambda into a plain function pointer, since two closures have
  // different types and the braced list needs one.
  for (auto convert : {+[](std::string_view line) { return formatThousands(line, 2); },
                       +[](std::string_view line) { return rmbToUppercase(line); }}) {
    // A tab between two cells refuses the line: 1 and 2 must not become 12. A space inside a
    // single cell is only dropped, so ¥12 and 345 with an ideographic space between them read as
    // 12345. The temporaries behind the c_str() pointers live until the whole call ends.
    expectRows(runBatch("1\t2\n1,130.00\t13%\n 5\t\n\u00A512\u3000345", convert),
               {
                   {1, "1\t2", "", "severalColumns"},
                   {2, "1,130.00\t13%", "", "severalColumns"},
                   {3, "5", convert("5")->text.c_str(), nullptr},  // a trailing tab is white space
                   {4, "\u00A512\u3000345", convert("12345")->text.c_str(), nullptr},
               });
  }
}

TEST(RunBatch, KeepsMarkupInTheInputAsText) {
  expectRows(thousandsBatch("<b>1</b>"), {{1, "<b>1</b>", "", "invalidAmount"}});
}

TEST(RunBatch, UsesTheDecimalsOfTheGivenConversion) {
  // With no decimals a half goes away from zero on either side: 1234.5 gives 1,235 and -2.5 gives
  // -3.
  expectRows(thousandsBatch("1234.5\n-2.5", 0), {
                                                    {1, "1234.5", "1,235", nullptr},
                                                    {2, "-2.5", "-3", nullptr},
                                                });
}

TEST(RunBatch, WritesUppercaseWithTheUppercaseWriter) {
  expectRows(runBatch("1000\n1234.56\nabc\n1e16", rmbToUppercase),
             {
                 {1, "1000", "壹仟圆整", nullptr},
                 {2, "1234.56", "壹仟贰佰叁拾肆圆伍角陆分", nullptr},
                 {3, "abc", "", "invalidAmount"},
                 {4, "1e16", "", "invalidAmount"},
             });
}

// A long column is converted a piece at a time: any cut gives the rows of the whole.
TEST(RunBatchLines, InPiecesGivesTheRowsOfTheWholeColumn) {
  const std::string column = "1000\n\nabc\n1\t2\n-5\r\n12345.678\n";
  const std::vector<PastedLine> lines = splitPastedLines(column);
  const std::vector<FormatBatchRow> whole = thousandsBatch(column);
  ASSERT_EQ(whole.size(), lines.size());
  const auto convert = [](std::string_view line) { return formatThousands(line, 2); };
  // The seven lines are cut at every size from 1 to 7; with 3 the pieces start at 0, 3 and 6, and
  // the last holds a single line. runBatchLines is told no offset, so right numbers show that each
  // line brings its own.
  for (std::size_t piece = 1; piece <= lines.size(); ++piece) {
    SCOPED_TRACE("pieces of " + std::to_string(piece));
    std::vector<ExpectedRow> joined;
    std::vector<FormatBatchRow> rows;
    for (std::size_t first = 0; first < lines.size(); first += piece) {
      const auto part =
          runBatchLines(std::span(lines).subspan(first, std::min(piece, lines.size() - first)), convert);
      rows.insert(rows.end(), part.begin(), part.end());
    }
    for (const FormatBatchRow& row : whole) {
      // These pointers reach into whole, which is neither changed nor destroyed before joined is
      // compared.
      joined.push_back({row.line, row.input.c_str(), row.output.c_str(),
                        row.error ? errorCodeName(*row.error).data() : nullptr});
    }
    expectRows(rows, joined);
  }
}

// Only the page's exact "rmb" asks for uppercase; any other text, unknown ones included,
// is the plain thousands conversion.
TEST(ReadFormatConvert, ReadsRmbAsUppercaseAndAnythingElseAsThousands) {
  const struct {
    const char* text;
    FormatConvert expected;
  } cases[] = {
      {"rmb", FormatConvert::uppercase},        {"thousands", FormatConvert::thousands},
      {"", FormatConvert::thousands},           {"RMB", FormatConvert::thousands},
      {" rmb", FormatConvert::thousands},       {"uppercase", FormatConvert::thousands},
      {"<b>rmb</b>", FormatConvert::thousands},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(readFormatConvert(c.text), c.expected);
  }
}

TEST(FormatBatchLines, ConvertsTheColumnAsTheModeSays) {
  const std::vector<PastedLine> lines = splitPastedLines("1234.5\n\nabc");
  // The 0 decimals have no effect on uppercase: 1234.5 keeps its 伍角.
  expectRows(formatBatchLines(lines, FormatConvert::uppercase, 0),
             {
                 {1, "1234.5", "壹仟贰佰叁拾肆圆伍角", nullptr},
                 {2, "", "", nullptr},
                 {3, "abc", "", "invalidAmount"},
             });
  expectRows(formatBatchLines(lines, FormatConvert::thousands, 3), {
                                                                       {1, "1234.5", "1,234.500", nullptr},
                                                                       {2, "", "", nullptr},
                                                                       {3, "abc", "", "invalidAmount"},
                                                                   });
}

TEST(FormatBatchCells, HoldInputResultAndErrorOfEveryRow) {
  // Each cell ends with a line feed even when it is empty, so a row is three lines and the blank
  // row is three bare line feeds.
  EXPECT_EQ(formatBatchCells(thousandsBatch("1000\n\nabc")),
            "1000\n1,000.00\n\n"
            "\n\n\n"
            "abc\n\ninvalidAmount\n");
  EXPECT_EQ(formatBatchCells({}), "");
}

}  // namespace
}  // namespace tallyfold
