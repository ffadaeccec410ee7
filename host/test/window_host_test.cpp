/*
 * Sends JSON requests to a WindowHost whose backend is a recorder, then compares the replies and
 * the list of hook calls. Comparing the list as a whole catches extra, missing and reordered
 * calls. The recorder answers dialogs before its hook returns, which lets answerLater hand back a
 * reply as a plain value. The save tests write real files in a temporary folder, and the tests of
 * ended page processes pass in their own times instead of waiting.
 */
#include "host/window_host.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <string>
#include <vector>

#include "host/export_table.hpp"

namespace tallyfold {
namespace {

// Records what the page's requests did to the window.
class RecordingWindowHost final : public WindowHost {
 public:
  // One entry per hook call, in call order, with the arguments appended after the hook's name.
  std::vector<std::string> calls;
  bool maximized = false;
  // What rememberBackgroundImpl returns; false plays a backend that could not store the colour.
  bool keepsBackground = true;
  std::optional<std::filesystem::path> savePath;  // what the save dialog answers; nothing: cancelled
  BridgeReply printed{true, std::nullopt, {}, "printed"};

 protected:
  void minimizeImpl() override { calls.push_back("minimize"); }
  void maximizeImpl() override {
    calls.push_back("maximize");
    maximized = true;
  }
  void unmaximizeImpl() override {
    calls.push_back("unmaximize");
    maximized = false;
  }
  // Leaves no entry in calls, so a toggle shows up as the one change it makes, not as the question
  // before it.
  bool isMaximizedImpl() const override { return maximized; }
  void closeImpl() override { calls.push_back("close"); }
  void startDraggingImpl() override { calls.push_back("startDragging"); }
  // The colour is recorded through hexColor, so "#EEF0F4" in a request appears as "#eef0f4". The
  // call is recorded even when the answer is false.
  bool rememberBackgroundImpl(Rgb color) override {
    calls.push_back("rememberBackground " + hexColor(color));
    return keepsBackground;
  }
  void runPageScriptImpl(std::string_view script) override {
    calls.push_back("script " + std::string(script));
  }
  void loadPageImpl(std::string_view uri) override { calls.push_back("load " + std::string(uri)); }
  void chooseSavePathImpl(const std::string& fileName, const std::string& title,
                          SavePathHandler chosen) override {
    calls.push_back("save dialog " + fileName + " " + title);
    // Runs the rest of the save before this hook returns, so the file is written by the time
    // answerRequest comes back.
    chosen(savePath);
  }
  void printPageImpl(BridgeReplyHandler done) override {
    calls.push_back("print");
    done(printed);
  }
};

// The reply of a request through the entry that waits for dialogs.
BridgeReply answerLater(WindowHost& host, std::string_view json) {
  std::optional<BridgeReply> answer;
  // The handler refers to a local variable, which works because the recorder never keeps it for
  // later.
  host.answerRequest(json, [&answer](const BridgeReply& reply) { answer = reply; });
  EXPECT_TRUE(answer) << json;
  return answer.value_or(BridgeReply{false, std::nullopt, "no answer", {}});
}

TEST(WindowHostAnswerRequest, carriesOutEachOperationOnce) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {R"({"op":"minimize"})", "minimize"},           {R"({"op":"maximize"})", "maximize"},
      {R"({"op":"unmaximize"})", "unmaximize"},       {R"({"op":"close"})", "close"},
      {R"({"op":"startDragging"})", "startDragging"},
  };
  for (const auto& [json, call] : cases) {
    // A fresh host for each case, so its list must hold exactly the one call.
    RecordingWindowHost host;
    const auto reply = host.answerRequest(json);
    EXPECT_TRUE(reply.ok) << json;
    EXPECT_FALSE(reply.value) << json;
    EXPECT_EQ(host.calls, std::vector<std::string>{std::string(call)}) << json;
  }
}

TEST(WindowHostAnswerRequest, answersIsMaximizedWithTheWindowState) {
  RecordingWindowHost host;
  // An empty optional does not equal false, so this also demands that an answer was given.
  EXPECT_EQ(host.answerRequest(R"({"op":"isMaximized"})").value, false);
  host.maximized = true;
  EXPECT_EQ(host.answerRequest(R"({"op":"isMaximized"})").value, true);
  EXPECT_TRUE(host.calls.empty());
}

TEST(WindowHostAnswerRequest, togglesBetweenMaximisedAndRestored) {
  RecordingWindowHost host;
  EXPECT_TRUE(host.answerRequest(R"({"op":"toggleMaximize"})").ok);
  EXPECT_TRUE(host.maximized);
  EXPECT_TRUE(host.answerRequest(R"({"op":"toggleMaximize"})").ok);
  EXPECT_FALSE(host.maximized);
  // The second toggle restores because the first one changed the state that isMaximized reports.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"maximize", "unmaximize"}));
}

TEST(WindowHostAnswerRequest, remembersTheBackgroundAndSaysWhenItCouldNotBeKept) {
  RecordingWindowHost host;
  const auto kept = host.answerRequest(R"({"op":"rememberBackground","color":"#EEF0F4"})");
  EXPECT_TRUE(kept.ok);
  EXPECT_FALSE(kept.value);
  // The hook is still called with the second colour; its false turns into a reply that is not ok.
  host.keepsBackground = false;
  const auto lost = host.answerRequest(R"({"op":"rememberBackground","color":"#12131f"})");
  EXPECT_FALSE(lost.ok);
  EXPECT_FALSE(lost.error.empty());
  EXPECT_EQ(host.calls,
            (std::vector<std::string>{"rememberBackground #eef0f4", "rememberBackground #12131f"}));
}

TEST(WindowHostAnswerRequest, refusesOtherRequestsWithoutTouchingTheWindow) {
  // An unknown operation, a known one with an extra key, empty text, JSON that is not an object,
  // and a colour not written as "#rrggbb".
  for (const auto json : {R"({"op":"setTitle"})", R"({"op":"close","title":"x"})", "", "[]",
                          R"({"op":"rememberBackground","color":"white"})"}) {
    RecordingWindowHost host;
    const auto reply = host.answerRequest(json);
    EXPECT_FALSE(reply.ok) << json;
    EXPECT_FALSE(reply.error.empty()) << json;
    EXPECT_TRUE(host.calls.empty()) << json;
  }
}

// A request with one sheet of two columns and one row. The name and format together give the
// suggested file name, and the title goes to the dialog.
constexpr std::string_view saveRequest =
    R"({"op":"saveTable","format":"csv","name":"贷款还款计划-2026-12-15","title":"导出",)"
    R"("sheets":[{"name":"还款计划","header":["期数","本金"],"rows":[["1",{"n":1000,"d":2}]]}]})";

class WindowHostSaveTable : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::path(testing::TempDir()) / "tallyfold-save-XXXXXX").string();
    // A fatal failure in SetUp keeps the test body from running without a folder.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path folder_;
};

TEST_F(WindowHostSaveTable, writesTheTableWhereTheDialogChose) {
  RecordingWindowHost host;
  host.savePath = folder_ / "picked.csv";
  const auto reply = answerLater(host, saveRequest);
  EXPECT_TRUE(reply.ok) << reply.error;
  EXPECT_EQ(reply.outcome, "saved");
  EXPECT_EQ(host.calls, std::vector<std::string>{"save dialog 贷款还款计划-2026-12-15.csv 导出"});
  // Binary mode keeps the carriage return, which the check below expects.
  std::ifstream file(*host.savePath, std::ios::binary);
  std::string line;
  std::getline(file, line);
  // The file opens with the UTF-8 byte order mark. getline removes the '\n', so the '\r' left over
  // shows that the line ends in CRLF.
  EXPECT_EQ(line, "\xEF\xBB\xBF期数,本金\r");
}

TEST_F(WindowHostSaveTable, writesNothingWhenTheDialogIsCancelled) {
  RecordingWindowHost host;
  // savePath is left empty, which the recorder passes on as a cancelled dialog. Cancelling is a
  // successful reply with its own outcome, not an error.
  const auto reply = answerLater(host, saveRequest);
  EXPECT_TRUE(reply.ok);
  EXPECT_EQ(reply.outcome, "cancelled");
  EXPECT_TRUE(std::filesystem::is_empty(folder_));
}

TEST_F(WindowHostSaveTable, namesTheReasonAWriteFailed) {
  RecordingWindowHost host;
  // The folder "gone" is never created, so opening the file fails and the system's reason follows
  // the "write failed: " prefix.
  host.savePath = folder_ / "gone" / "picked.csv";
  const auto reply = answerLater(host, saveRequest);
  EXPECT_FALSE(reply.ok);
  EXPECT_EQ(reply.error, "write failed: No such file or directory");
}

TEST_F(WindowHostSaveTable, refusesABadTableBeforeAnyDialog) {
  RecordingWindowHost host;
  // With a usable path set, a dialog opened by mistake would leave both a recorded call and a
  // file.
  host.savePath = folder_ / "picked.csv";
  // The second request carries maxRequestBytes spaces in one cell, so the JSON around them pushes
  // it past that limit.
  const std::pair<std::string, std::string_view> cases[] = {
      {R"({"op":"saveTable","format":"csv","name":"a","sheets":[]})", "malformed request"},
      {R"({"op":"saveTable","format":"csv","name":"a","sheets":[{"name":"a","header":[],"rows":[[")" +
           std::string(maxRequestBytes, ' ') + R"("]]}]})",
       "table too large"},
  };
  for (const auto& [json, error] : cases) {
    const auto reply = answerLater(host, json);
    EXPECT_FALSE(reply.ok);
    EXPECT_EQ(reply.error, error);
  }
  EXPECT_TRUE(host.calls.empty());
  EXPECT_TRUE(std::filesystem::is_empty(folder_));
}

TEST(WindowHostAnswerRequestLater, printsThroughTheBackendAndPassesItsAnswerOn) {
  RecordingWindowHost host;
  EXPECT_EQ(answerLater(host, R"({"op":"print"})").outcome, "printed");
  host.printed = {true, std::nullopt, {}, "cancelled"};
  EXPECT_EQ(answerLater(host, R"({"op":"print"})").outcome, "cancelled");
  EXPECT_EQ(host.calls, (std::vector<std::string>{"print", "print"}));
  // print takes no argument.
  EXPECT_EQ(answerLater(host, R"({"op":"print","copies":"2"})").error, "malformed request");
  // Still two: the request with an extra key was refused before it reached the print hook.
  EXPECT_EQ(host.calls.size(), 2u);
}

TEST(WindowHostAnswerRequestLater, answersTheWindowOperationsAsBefore) {
  // These requests are neither print nor saveTable, so the entry with a handler passes them to the
  // one that returns its reply directly.
  RecordingWindowHost host;
  host.maximized = true;
  EXPECT_EQ(answerLater(host, R"({"op":"isMaximized"})").value, true);
  EXPECT_TRUE(answerLater(host, R"({"op":"minimize"})").ok);
  EXPECT_EQ(answerLater(host, R"({"op":"setTitle"})").error, "unknown operation");
  EXPECT_EQ(host.calls, std::vector<std::string>{"minimize"});
}

TEST(WindowHostNotifyPageResized, dispatchesTheResizeEventOnTheDocument) {
  RecordingWindowHost host;
  host.notifyPageResized();
  // Compared in full, because a listener receives the event only under this exact name.
  EXPECT_EQ(host.calls, std::vector<std::string>{
                            R"(script document.dispatchEvent(new CustomEvent("tallyfold-host-resized")))"});
}

TEST(WindowHostPageProcessEnded, reloadsOnceAndShowsTheMessageWhenItEndsAgainWithinAMinute) {
  using std::chrono::milliseconds;
  using std::chrono::seconds;
  // Any fixed time would do, since the gaps between ends are what counts.
  const std::chrono::steady_clock::time_point start{seconds(1000)};
  // Each end, in time after the start, and what the window loads for it.
  const std::pair<milliseconds, std::string_view> ends[] = {
      {seconds(0), "load app://localhost/#restarted"},
      {seconds(30), "load app://localhost/#stopped"},     // 30 s after the last
      {seconds(89), "load app://localhost/#stopped"},     // 59 s: still the same trouble
      {seconds(149), "load app://localhost/#restarted"},  // a whole minute later
      {seconds(209) - milliseconds(1), "load app://localhost/#stopped"},
      {seconds(600), "load app://localhost/#restarted"},
  };
  RecordingWindowHost host;
  std::vector<std::string> expected;
  for (const auto& [after, load] : ends) {
    // One host takes all the ends, as each is measured from the one before, whatever was loaded
    // for it. The end 1 ms before 209 s comes 59.999 s after the one at 149 s, so it still counts
    // as a repeat.
    host.pageProcessEnded(start + after);
    expected.emplace_back(load);
  }
  EXPECT_EQ(host.calls, expected);
}

}  // namespace
}  // namespace tallyfold
