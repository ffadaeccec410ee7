/*
 * Pins down how parseBridgeRequest turns JSON text into an operation or one of three refusals:
 * "malformed request", "unknown operation" and "invalid colour". The tables of cases go from the
 * accepted window operations through bad shapes and unlisted names to the one operation that
 * carries a colour. The refusal tests also check that op stays empty, so a refused request cannot
 * pass for an accepted one. The last test covers requestedOpName, which reads a name without
 * judging whether it is permitted.
 */
#include "host/bridge_request.hpp"

#include <gtest/gtest.h>

namespace tallyfold {
namespace {

TEST(ParseBridgeRequest, acceptsExactlyAnObjectNamingAWindowOperation) {
  // The last case puts spaces and a line break between the tokens: whitespace outside the strings
  // must not matter.
  const std::pair<std::string_view, WindowOp> cases[] = {
      {R"({"op":"minimize"})", WindowOp::minimize},
      {R"({"op":"maximize"})", WindowOp::maximize},
      {R"({"op":"unmaximize"})", WindowOp::unmaximize},
      {R"({"op":"isMaximized"})", WindowOp::isMaximized},
      {R"({"op":"close"})", WindowOp::close},
      {R"({"op":"startDragging"})", WindowOp::startDragging},
      {R"({"op":"toggleMaximize"})", WindowOp::toggleMaximize},
      {" { \"op\" :\n\"close\" } ", WindowOp::close},
  };
  for (const auto& [json, op] : cases) {
    const auto request = parseBridgeRequest(json);
    EXPECT_EQ(request.op, op) << json;
    EXPECT_TRUE(request.error.empty()) << json;
  }
}

TEST(ParseBridgeRequest, refusesEveryOtherShapeAsMalformed) {
  // Valid JSON is not enough: an extra member, a repeated op and the escaped spellings of op and
  // close, which a JSON parser would decode to the right words, are refused too. The two adjacent
  // literals without a comma between them join into one case, two objects back to back.
  const std::string_view cases[] = {
      "",
      "null",
      "42",
      R"("minimize")",
      R"(["minimize"])",
      "{}",
      R"({"op":5})",
      R"({"op":null})",
      R"({"op":["close"]})",
      R"({"op":"minimize","extra":1})",
      R"({"extra":1,"op":"minimize"})",
      R"({"op":"minimize","op":"close"})",
      R"({"op":"minimize",})",
      R"({,"op":"minimize"})",
      R"({"op":"minimize"}junk)",
      R"({"op":"minimize"})"
      R"({"op":"close"})",
      R"({"op":"minimize")",
      R"({"op":"mini)",
      R"({"\u006fp":"close"})",
      R"({"op":"clo\u0073e"})",
      R"({'op':'close'})",
      R"({op:"close"})",
  };
  for (const auto json : cases) {
    const auto request = parseBridgeRequest(json);
    EXPECT_FALSE(request.op) << json;
    EXPECT_EQ(request.error, "malformed request") << json;
  }
}

TEST(ParseBridgeRequest, refusesOperationsOutsideThePermissionSet) {
  // These have the right shape, so the refusal differs. Names are compared exactly: a capital
  // letter or a trailing space makes another name, and an empty one is unknown rather than
  // malformed.
  for (const auto json :
       {R"({"op":"setTitle"})", R"({"op":"setSize"})", R"({"op":"unminimize"})", R"({"op":"reportStartup"})",
        R"({"op":"Minimize"})", R"({"op":"close "})", R"({"op":""})"}) {
    const auto request = parseBridgeRequest(json);
    EXPECT_FALSE(request.op) << json;
    EXPECT_EQ(request.error, "unknown operation") << json;
  }
}

TEST(ParseBridgeRequest, takesTheBackgroundColourAsSixHexDigits) {
  // Each pair of hex digits gives one channel in the order written, so #12131f becomes 0x12, 0x13,
  // 0x1f. Both letter cases are taken, and color may stand before op.
  const std::pair<std::string_view, Rgb> cases[] = {
      {R"({"op":"rememberBackground","color":"#12131f"})", {0x12, 0x13, 0x1f}},
      {R"({"op":"rememberBackground","color":"#EEF0F4"})", {0xee, 0xf0, 0xf4}},
      {" { \"op\" : \"rememberBackground\" ,\n \"color\" : \"#000000\" } ", {0, 0, 0}},
      {R"({"color":"#eef0f4","op":"rememberBackground"})", {0xee, 0xf0, 0xf4}},
  };
  for (const auto& [json, color] : cases) {
    const auto request = parseBridgeRequest(json);
    EXPECT_EQ(request.op, WindowOp::rememberBackground) << json;
    EXPECT_EQ(request.color, color) << json;
  }
}

TEST(ParseBridgeRequest, refusesABackgroundThatIsNotExactlyOneColour) {
  // A missing, misnamed, repeated or non-string color is malformed; a string other than # and six
  // hex digits is an invalid colour. The number 1184543 equals 0x12131f and is still refused,
  // because it is not text.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {R"({"op":"rememberBackground"})", "malformed request"},
      {R"({"op":"rememberBackground","colour":"#12131f"})", "malformed request"},
      {R"({"op":"rememberBackground","color":1184543})", "malformed request"},
      {R"({"op":"rememberBackground","color":"#12131f","theme":"dark"})", "malformed request"},
      {R"({"op":"rememberBackground","color":"#12131f","color":"#eef0f4"})", "malformed request"},
      {R"({"op":"rememberBackground","op":"rememberBackground","color":"#12131f"})", "malformed request"},
      {R"({"op":"close","color":"#12131f"})", "malformed request"},
      {R"({"op":"setTitle","title":"x"})", "malformed request"},
      {R"({"op":"rememberBackground","color":"#12131"})", "invalid colour"},
      {R"({"op":"rememberBackground","color":"#12131f0"})", "invalid colour"},
      {R"({"op":"rememberBackground","color":"#12131g"})", "invalid colour"},
      {R"({"op":"rememberBackground","color":" #12131f"})", "invalid colour"},
      {R"json({"op":"rememberBackground","color":"rgb(18, 19, 31)"})json", "invalid colour"},
      {R"({"op":"rememberBackground","color":"red"})", "invalid colour"},
      {R"({"op":"rememberBackground","color":""})", "invalid colour"},
      {R"({"op":"rememberBackground","color":"</script><b>"})", "invalid colour"},
  };
  for (const auto& [json, error] : cases) {
    const auto request = parseBridgeRequest(json);
    EXPECT_FALSE(request.op) << json;
    EXPECT_FALSE(request.color) << json;
    EXPECT_EQ(request.error, error) << json;
  }
}

TEST(RequestedOpName, readsTheNameOfAWellFormedRequestWhateverItIs) {
  // parseBridgeRequest refuses this same text as an unknown operation; here the name comes back
  // all the same. The shape still counts: a second member leaves no name at all.
  EXPECT_EQ(requestedOpName(R"({"op":"reportStartup"})"), "reportStartup");
  EXPECT_EQ(requestedOpName(R"({"op":"reportStartup","x":0})"), std::nullopt);
}

}  // namespace
}  // namespace tallyfold
