/*
 * Saves tables with saveTableFile into a fresh folder for each test and reads them back: CSV as
 * raw bytes, workbooks through a Python reader that runs as a separate process and answers in
 * JSON. schedule() supplies the table most tests share, its cells built by text() and number().
 * Further tests cover a large table, an existing file under the chosen name, and failures that
 * must leave no temporary file behind. An empty text from saveTableFile means success, so the
 * tests compare with "" before they read a file.
 */
#include "host/table_file.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace tallyfold {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

ExportCell text(std::string value) {
  ExportCell cell;
  cell.kind = ExportCell::Kind::text;
  cell.text = std::move(value);
  return cell;
}

ExportCell number(double value, std::uint8_t decimals) {
  ExportCell cell;
  cell.kind = ExportCell::Kind::number;
  cell.number = value;
  cell.decimals = decimals;
  return cell;
}

// A schedule with what trips writers up: Chinese, separators and quotes inside a
// text, a line break, an empty cell, a short row, a negative and a whole number, and
// a summary sheet without a header.
SaveTableRequest schedule(ExportFormat format) {
  SaveTableRequest request;
  request.format = format;
  ExportSheet table;
  table.name = "还款计划";
  table.header = {"期数", "还款日", "本金", "年利率", "备注"};
  table.rows.push_back(
      {text("1"), text("2027-01-15"), number(1234567.89, 2), number(4.35, 2), text("含,逗号和\"引号\"")});
  table.rows.push_back({text("2"), ExportCell{}, number(-0.5, 2), number(3, 0), text("两行\n文本")});
  // One cell under five headings. The CSV line is then just 3 with no trailing commas, and the
  // workbook reads back null in the next column.
  table.rows.push_back({text("3")});
  ExportSheet summary;
  summary.name = "汇总";
  summary.rows.push_back({text("利息合计"), number(0.1, 4)});
  request.sheets = {table, summary};
  return request;
}

class TableFile : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::path(testing::TempDir()) / "tallyfold-table-XXXXXX").string();
    // mkdtemp replaces the X's inside pattern itself, so the folder's real name is known only
    // after the call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }

  static std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
  }

  // The workbook as openpyxl reads it (see read_xlsx.py).
  static Json readWorkbook(const fs::path& path, bool longTable = false) {
    const std::string command = std::string(TALLYFOLD_PYTHON3) + " " + TALLYFOLD_XLSX_READER + " '" +
                                path.string() + "'" + (longTable ? " --long" : "");
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    char buffer[65536];
    // If popen fails, the null pipe skips this loop and the status becomes -1, so the check below
    // reports it instead of reading from nothing.
    for (std::size_t got; pipe != nullptr && (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
      output.append(buffer, got);
    }
    const int status = pipe != nullptr ? pclose(pipe) : -1;
    EXPECT_EQ(status, 0) << command;
    // With exceptions switched off, output that is not JSON gives a discarded value, which the
    // callers catch with is_object().
    return Json::parse(output, nullptr, false);
  }

  std::vector<std::string> folderEntries() const {
    std::vector<std::string> names;
    // The iterator lists hidden names too, so a temporary file left behind with its leading dot
    // would show up.
    for (const auto& entry : fs::directory_iterator(folder_))
      names.push_back(entry.path().filename().string());
    return names;
  }

  fs::path folder_;
};

TEST_F(TableFile, writesAWorkbookOfNumbersTextsAndASummarySheet) {
  const auto path = folder_ / "贷款还款计划-2026-12-15.xlsx";
  ASSERT_EQ(saveTableFile(path, schedule(ExportFormat::xlsx)), "");
  const auto book = readWorkbook(path);
  ASSERT_TRUE(book.is_object());
  ASSERT_EQ(book["sheets"].size(), 2u);
  const auto& table = book["sheets"][0];
  EXPECT_EQ(table["name"], "还款计划");
  // Freezing at A2 keeps row 1, the header, in view while the rest scrolls. The summary sheet has
  // no header, so nothing is frozen there.
  EXPECT_EQ(table["frozen"], "A2");
  const auto& rows = table["rows"];
  // The header and three data rows; the header is at index 0, so data starts at index 1.
  ASSERT_EQ(rows.size(), 4u);
  for (const auto& cell : rows[0]) {
    EXPECT_EQ(cell["type"], "s");
    EXPECT_TRUE(cell["bold"].get<bool>());
  }
  EXPECT_EQ(rows[0][0]["value"], "期数");

  struct Expected {
    std::size_t row, column;
    Json value;
    std::string type, format;
  };
  // Text that looks like a number or a date stays text: "1" has type s. For numbers the decimals
  // only choose the format, #,##0.00 for two and #,##0 for none, while the value is stored as
  // given.
  const Expected cells[] = {
      {1, 0, "1", "s", "General"},
      {1, 1, "2027-01-15", "s", "General"},
      {1, 2, 1234567.89, "n", "#,##0.00"},
      {1, 3, 4.35, "n", "#,##0.00"},
      {1, 4, "含,逗号和\"引号\"", "s", "General"},
      {2, 1, nullptr, "n", "General"},  // an empty cell is no cell at all
      {2, 2, -0.5, "n", "#,##0.00"},
      {2, 3, 3, "n", "#,##0"},
      {2, 4, "两行\n文本", "s", "General"},
  };
  for (const auto& expected : cells) {
    const auto& cell = rows[expected.row][expected.column];
    EXPECT_EQ(cell["value"], expected.value) << expected.row << "," << expected.column;
    EXPECT_EQ(cell["type"], expected.type) << expected.row << "," << expected.column;
    EXPECT_EQ(cell["format"], expected.format) << expected.row << "," << expected.column;
    EXPECT_FALSE(cell["bold"].get<bool>()) << expected.row << "," << expected.column;
  }
  EXPECT_EQ(rows[3][0]["value"], "3");
  EXPECT_EQ(rows[3][1]["value"], nullptr);

  // Widths follow the widest cell: the date, the grouped amount, the Chinese note.
  const auto& widths = table["widths"];
  // The expected widths are the displayed length plus 2: 10 + 2 for the date and 12 + 2 for the
  // grouped amount. The note has six Chinese characters at 2 each and three others, so 15 + 2 =
  // 17.
  EXPECT_NEAR(widths[1].get<double>(), 12, 1);  // "2027-01-15" and a margin
  EXPECT_NEAR(widths[2].get<double>(), 14, 1);  // "1,234,567.89"
  EXPECT_NEAR(widths[4].get<double>(), 17, 1);  // 含,逗号和"引号" (Chinese counts double)
  EXPECT_LT(widths[0].get<double>(), widths[1].get<double>());

  const auto& summary = book["sheets"][1];
  EXPECT_EQ(summary["name"], "汇总");
  EXPECT_EQ(summary["frozen"], nullptr);
  EXPECT_EQ(summary["rows"][0][0]["value"], "利息合计");
  EXPECT_FALSE(summary["rows"][0][0]["bold"].get<bool>());
  EXPECT_EQ(summary["rows"][0][1]["value"], 0.1);
  EXPECT_EQ(summary["rows"][0][1]["format"], "#,##0.0000");
}

TEST_F(TableFile, writesCsvWithAByteOrderMarkCrLfAndQuotedFields) {
  const auto path = folder_ / "还款计划.csv";
  ASSERT_EQ(saveTableFile(path, schedule(ExportFormat::csv)), "");
  // After the UTF-8 byte order mark, a field is quoted only if it needs it, and quotes inside are
  // doubled. Rows end in CR LF, while the line break within a cell stays a bare LF. Numbers have
  // no grouping but keep their decimals, so -0.5 with two becomes -0.50. An empty line parts the
  // sheets, whose names are not written.
  EXPECT_EQ(contents(path),
            "\xEF\xBB\xBF"
            "期数,还款日,本金,年利率,备注\r\n"
            "1,2027-01-15,1234567.89,4.35,\"含,逗号和\"\"引号\"\"\"\r\n"
            "2,,-0.50,3,\"两行\n文本\"\r\n"
            "3\r\n"
            "\r\n"
            "利息合计,0.1000\r\n");
}

TEST_F(TableFile, writesAHundredThousandRows) {
  SaveTableRequest request;
  ExportSheet sheet;
  sheet.name = "批量";
  sheet.header = {"行", "金额", "说明"};
  for (int row = 1; row <= 100000; ++row) {
    // A quarter is exact in binary, so the last amount can be compared with 100000.25 without a
    // tolerance.
    sheet.rows.push_back(
        {text(std::to_string(row)), number(row + 0.25, 2), text("第" + std::to_string(row) + "行")});
  }
  request.sheets = {sheet};

  request.format = ExportFormat::xlsx;
  const auto workbook = folder_ / "批量.xlsx";
  ASSERT_EQ(saveTableFile(workbook, request), "");
  // The long form is checked by its row count and its first and last rows instead of cell by cell.
  const auto book = readWorkbook(workbook, true);
  ASSERT_TRUE(book.is_object());
  const auto& read = book["sheets"][0];
  EXPECT_EQ(read["rowCount"], 100001);
  EXPECT_EQ(read["first"], Json::parse(R"(["行","金额","说明"])"));
  EXPECT_EQ(read["last"], Json::parse(R"(["100000",100000.25,"第100000行"])"));

  request.format = ExportFormat::csv;
  const auto csv = folder_ / "批量.csv";
  ASSERT_EQ(saveTableFile(csv, request), "");
  const auto text = contents(csv);
  // The header and 100000 rows; a single sheet has no parting line, and no cell here contains a
  // line break.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 100001);
  EXPECT_TRUE(text.ends_with("\r\n100000,100000.25,第100000行\r\n"));
}

TEST_F(TableFile, replacesAnEarlierFileUnderTheChosenName) {
  const auto path = folder_ / "表.csv";
  // The unnamed stream closes at the end of this statement, so the old content is in the file
  // before the save begins.
  std::ofstream(path) << "earlier, longer content that must not survive";
  ASSERT_EQ(saveTableFile(path, schedule(ExportFormat::csv)), "");
  EXPECT_TRUE(contents(path).starts_with("\xEF\xBB\xBF期数"));
  // Only the chosen name may remain: the temporary file beside it has been renamed over the old
  // one.
  EXPECT_EQ(folderEntries(), std::vector<std::string>{"表.csv"});
}

TEST_F(TableFile, namesTheReasonAndLeavesNothingBehindWhenItCannotWrite) {
  // Both formats must fail alike at two different points: in the missing folder the temporary file
  // cannot even be created, while a folder under the chosen name stops only the final rename,
  // after the data is written.
  for (const auto format : {ExportFormat::csv, ExportFormat::xlsx}) {
    // A folder that is not there.
    EXPECT_EQ(saveTableFile(folder_ / "gone" / "表", schedule(format)), "No such file or directory");
    // A folder under the chosen name: the written file cannot take its place.
    fs::create_directory(folder_ / "表");
    // Something inside the folder shows afterwards that the failed save left it as it was.
    fs::create_directory(folder_ / "表" / "inside");
    EXPECT_EQ(saveTableFile(folder_ / "表", schedule(format)), "Is a directory");
    EXPECT_TRUE(fs::is_directory(folder_ / "表" / "inside"));
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"表"});
    fs::remove_all(folder_ / "表");
  }
}

}  // namespace
}  // namespace tallyfold
