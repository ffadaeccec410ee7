#include "host/bridge_request.hpp"

#include <gtest/gtest.h>

namespace tallyfold {
namespace {

TEST(ParseBridgeRequest, acceptsExactlyAnObjectNamingAWindowOperation) {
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
  for (const auto json : {R"({"op":"setTitle"})", R"({"op":"setSize"})", R"({"op":"unminimize"})",
                          R"({"op":"reportStartup"})", R"({"op":"Minimize"})", R"({"op":"close "})",
                          R"({"op":""})"}) {
    const auto request = parseBridgeRequest(json);
    EXPECT_FALSE(request.op) << json;
    EXPECT_EQ(request.error, "unknown operation") << json;
  }
}

TEST(RequestedOpName, readsTheNameOfAWellFormedRequestWhateverItIs) {
  EXPECT_EQ(requestedOpName(R"({"op":"reportStartup"})"), "reportStartup");
  EXPECT_EQ(requestedOpName(R"({"op":"reportStartup","x":0})"), std::nullopt);
}

}  // namespace
}  // namespace tallyfold
