/*
 * Feeds JSON texts to parseSaveTableRequest and checks the three outcomes a caller has to tell
 * apart: a filled request, a text that belongs to another operation, and a refusal with its
 * reason. request() wraps a sheets array in otherwise valid members, so a case built with it fails
 * for its sheets or format alone. sheet() and rowsOf() make tables of a chosen length for the row
 * limit, which is tested exactly at its value and just beyond.
 */
#include "host/save_table_request.hpp"

#include <gtest/gtest.h>

#include <string>

namespace tallyfold {
namespace {

// A whole request around the given sheets array.
std::string request(std::string_view sheets, std::string_view format = "xlsx") {
  // The raw strings stop inside the JSON quotes so that format lands between them; sheets goes in
  // unquoted because it is JSON itself. Neither is escaped.
  return R"({"op":"saveTable","format":")" + std::string(format) +
         R"(","name":"贷款还款计划-2026-12-15","title":"导出","sheets":)" + std::string(sheets) + "}";
}

TEST(SaveTableRequest, readsSheetsOfTypedCellsInAnyMemberOrder) {
  // op comes last here, after all the sheets, so the parser cannot count on knowing the operation
  // before it meets the data. The cells likewise give d before n and n before d.
  const auto parsed = parseSaveTableRequest(
      R"({"sheets":[{"rows":[["1",{"d":2,"n":1234.5},null,""],[{"n":-3,"d":0}]],"header":["期数","本金"],)"
      R"("name":"还款计划"},{"name":"汇总","header":[],"rows":[["合计",{"n":0.1,"d":2}]]}],)"
      R"("name":"贷款还款计划-2026-12-15","format":"csv","op":"saveTable"})");
  ASSERT_TRUE(parsed.isSaveTable);
  ASSERT_TRUE(parsed.request) << parsed.error;
  const auto& table = *parsed.request;
  EXPECT_EQ(table.format, ExportFormat::csv);
  // The request names the file without an extension; the format supplies it, here .csv.
  EXPECT_EQ(table.fileName, "贷款还款计划-2026-12-15.csv");
  EXPECT_EQ(table.dialogTitle, "");
  ASSERT_EQ(table.sheets.size(), 2u);
  EXPECT_EQ(table.sheets[0].name, "还款计划");
  EXPECT_EQ(table.sheets[0].header, (std::vector<std::string>{"期数", "本金"}));
  ASSERT_EQ(table.sheets[0].rows.size(), 2u);
  const auto& cells = table.sheets[0].rows[0];
  ASSERT_EQ(cells.size(), 4u);
  EXPECT_EQ(cells[0].kind, ExportCell::Kind::text);
  EXPECT_EQ(cells[0].text, "1");
  EXPECT_EQ(cells[1].kind, ExportCell::Kind::number);
  EXPECT_EQ(cells[1].number, 1234.5);
  EXPECT_EQ(cells[1].decimals, 2);
  // null and "" both arrive as empty cells, so an empty string does not become a text cell.
  EXPECT_EQ(cells[2].kind, ExportCell::Kind::empty);
  EXPECT_EQ(cells[3].kind, ExportCell::Kind::empty);
  EXPECT_EQ(table.sheets[0].rows[1][0].number, -3);
  // The page's shortest round-trip text of a double comes back as the same double.
  EXPECT_EQ(table.sheets[1].rows[0][1].number, 0.1);
  EXPECT_TRUE(table.sheets[1].header.empty());
}

TEST(SaveTableRequest, leavesOtherOperationsToTheWindowRequests) {
  // Broken JSON and values that are not objects also give false rather than a refusal, since no
  // member op names saveTable in them. The bare string "saveTable" is not enough either.
  for (const std::string_view json :
       {R"({"op":"minimize"})", R"({"color":"#112233","op":"rememberBackground"})", R"({"op":"print"})",
        R"("saveTable")", "[]", "{", ""}) {
    EXPECT_FALSE(parseSaveTableRequest(json).isSaveTable) << json;
  }
}

TEST(SaveTableRequest, refusesEveryOtherShape) {
  // Among the uncommented cases, the Chinese sheet name has 32 characters, one more than Excel
  // allows, and Sheet and sheet clash because Excel ignores case in sheet names. The file names
  // refused further down are one with a folder part, one with a leading dot, an empty one and one
  // with a line break; in a raw string \n stays a JSON escape for the parser to decode.
  const std::string cases[] = {
      request("[]"),                                                        // no sheet
      request(R"({"name":"a","header":[],"rows":[]})"),                     // not an array of sheets
      request(R"([{"name":"a","header":[]}])"),                             // no rows
      request(R"([{"name":"a","rows":[]}])"),                               // no header
      request(R"([{"header":[],"rows":[]}])"),                              // no sheet name
      request(R"([{"name":"a","header":[],"rows":[],"rows":[]}])"),         // twice
      request(R"([{"name":"a","header":[],"rows":[],"x":1}])"),             // unknown member
      request(R"([{"name":"a","header":[1],"rows":[]}])"),                  // header not text
      request(R"([{"name":"a","header":[],"rows":[[true]]}])"),             // a boolean cell
      request(R"([{"name":"a","header":[],"rows":[[1.5]]}])"),              // a number without decimals
      request(R"([{"name":"a","header":[],"rows":[[[]]]}])"),               // a nested array
      request(R"([{"name":"a","header":[],"rows":[[{"n":1}]]}])"),          // no decimals
      request(R"([{"name":"a","header":[],"rows":[[{"n":"1","d":2}]]}])"),  // number as text
      request(R"([{"name":"a","header":[],"rows":[[{"n":1,"d":1.5}]]}])"),  // fractional decimals
      request(R"([{"name":"a","header":[],"rows":[[{"n":1,"d":11}]]}])"),   // too many decimals
      request(R"([{"name":"a","header":[],"rows":[[{"n":1,"d":-1}]]}])"),
      request(R"([{"name":"a","header":[],"rows":[[{"n":1,"d":2,"x":3}]]}])"),
      request(R"([{"name":"a","header":[],"rows":["1"]}])"),  // a row that is not an array
      request(R"([{"name":"a/b","header":[],"rows":[]}])"),   // not a sheet name
      request(R"([{"name":"'a","header":[],"rows":[]}])"),
      request(
          R"([{"name":"一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二","header":[],"rows":[]}])"),
      request(R"([{"name":"Sheet","header":[],"rows":[]},{"name":"sheet","header":[],"rows":[]}])"),
      request(R"([{"name":"a","header":[],"rows":[]}])", "pdf"),
      R"({"op":"saveTable","format":"csv","name":"../x","sheets":[{"name":"a","header":[],"rows":[]}]})",
      R"({"op":"saveTable","format":"csv","name":".x","sheets":[{"name":"a","header":[],"rows":[]}]})",
      R"({"op":"saveTable","format":"csv","name":"","sheets":[{"name":"a","header":[],"rows":[]}]})",
      R"({"op":"saveTable","format":"csv","name":"a\nb","sheets":[{"name":"a","header":[],"rows":[]}]})",
      R"({"op":"saveTable","name":"a","sheets":[{"name":"a","header":[],"rows":[]}]})",
      R"({"op":"saveTable","format":"csv","name":"a","path":"/etc/x","sheets":[{"name":"a","header":[],"rows":[]}]})",
      R"({"op":"saveTable","format":"csv","name":"a","sheets":[{"name":"a","header":[],"rows":[]}]} x)",
      R"({"op":"saveTable","format":"csv","name":"a","sheets":[{"name":"a","header":[],"rows":[]}])",
  };
  for (const auto& json : cases) {
    const auto parsed = parseSaveTableRequest(json);
    // Still true for the last two texts, with junk after the object or its closing brace missing:
    // once op reads saveTable, the refusal is reported here and not left to the window requests.
    EXPECT_TRUE(parsed.isSaveTable) << json;
    EXPECT_FALSE(parsed.request) << json;
    EXPECT_EQ(parsed.error, "malformed request") << json;
  }
}

// A rows array of `count` rows of one text cell.
std::string rowsOf(std::size_t count) {
  std::string rows = "[";
  // Every row but the first brings its own leading comma, so a count of 2 gives [["x"],["x"]] and
  // 0 gives [].
  for (std::size_t row = 0; row < count; ++row) rows += row == 0 ? R"(["x"])" : R"(,["x"])";
  return rows + "]";
}

// One sheet object as JSON, its header left empty so that only data rows bear on the limit.
std::string sheet(std::string_view name, std::size_t rows) {
  return R"({"name":")" + std::string(name) + R"(","header":[],"rows":)" + rowsOf(rows) + "}";
}

TEST(SaveTableRequest, refusesMoreRowsOrBytesThanItTakes) {
  // The limit is inclusive: exactly maxExportRows rows pass and all are kept, one more is refused.
  const auto fits = parseSaveTableRequest(request("[" + sheet("a", maxExportRows) + "]"));
  ASSERT_TRUE(fits.request);
  EXPECT_EQ(fits.request->sheets[0].rows.size(), maxExportRows);
  EXPECT_EQ(parseSaveTableRequest(request("[" + sheet("a", maxExportRows + 1) + "]")).error,
            "table too large");
  // The limit counts the rows of all sheets together.
  const auto half = maxExportRows / 2 + 1;
  // Halving and adding one puts the sum over the limit whether it is even or odd, while each sheet
  // alone stays within it: a limit of 10 gives 6 + 6 = 12, a limit of 9 gives 5 + 5 = 10.
  EXPECT_EQ(parseSaveTableRequest(request("[" + sheet("a", half) + "," + sheet("b", half) + "]")).error,
            "table too large");

  // The single cell is already maxRequestBytes long, so the JSON around it takes the text over.
  // With one row in all, only the byte limit can be the reason.
  const std::string huge =
      request(R"([{"name":"a","header":[],"rows":[[")" + std::string(maxRequestBytes, 'x') + R"("]]}])");
  EXPECT_EQ(parseSaveTableRequest(huge).error, "table too large");
}

}  // namespace
}  // namespace tallyfold
