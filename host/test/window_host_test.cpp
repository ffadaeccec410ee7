#include "host/window_host.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tallyfold {
namespace {

// Records what the page's requests did to the window.
class RecordingWindowHost final : public WindowHost {
 public:
  std::vector<std::string> calls;
  bool maximized = false;
  bool keepsBackground = true;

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
  bool isMaximizedImpl() const override { return maximized; }
  void closeImpl() override { calls.push_back("close"); }
  void startDraggingImpl() override { calls.push_back("startDragging"); }
  bool rememberBackgroundImpl(Rgb color) override {
    calls.push_back("rememberBackground " + hexColor(color));
    return keepsBackground;
  }
  void runPageScriptImpl(std::string_view script) override { calls.push_back("script " + std::string(script)); }
  void loadPageImpl(std::string_view uri) override { calls.push_back("load " + std::string(uri)); }
};

TEST(WindowHostAnswerRequest, carriesOutEachOperationOnce) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {R"({"op":"minimize"})", "minimize"},
      {R"({"op":"maximize"})", "maximize"},
      {R"({"op":"unmaximize"})", "unmaximize"},
      {R"({"op":"close"})", "close"},
      {R"({"op":"startDragging"})", "startDragging"},
  };
  for (const auto& [json, call] : cases) {
    RecordingWindowHost host;
    const auto reply = host.answerRequest(json);
    EXPECT_TRUE(reply.ok) << json;
    EXPECT_FALSE(reply.value) << json;
    EXPECT_EQ(host.calls, std::vector<std::string>{std::string(call)}) << json;
  }
}

TEST(WindowHostAnswerRequest, answersIsMaximizedWithTheWindowState) {
  RecordingWindowHost host;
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
  EXPECT_EQ(host.calls, (std::vector<std::string>{"maximize", "unmaximize"}));
}

TEST(WindowHostAnswerRequest, remembersTheBackgroundAndSaysWhenItCouldNotBeKept) {
  RecordingWindowHost host;
  const auto kept = host.answerRequest(R"({"op":"rememberBackground","color":"#EEF0F4"})");
  EXPECT_TRUE(kept.ok);
  EXPECT_FALSE(kept.value);
  host.keepsBackground = false;
  const auto lost = host.answerRequest(R"({"op":"rememberBackground","color":"#12131f"})");
  EXPECT_FALSE(lost.ok);
  EXPECT_FALSE(lost.error.empty());
  EXPECT_EQ(host.calls, (std::vector<std::string>{"rememberBackground #eef0f4", "rememberBackground #12131f"}));
}

TEST(WindowHostAnswerRequest, refusesOtherRequestsWithoutTouchingTheWindow) {
  for (const auto json : {R"({"op":"setTitle"})", R"({"op":"close","title":"x"})", "", "[]",
                          R"({"op":"rememberBackground","color":"white"})"}) {
    RecordingWindowHost host;
    const auto reply = host.answerRequest(json);
    EXPECT_FALSE(reply.ok) << json;
    EXPECT_FALSE(reply.error.empty()) << json;
    EXPECT_TRUE(host.calls.empty()) << json;
  }
}

TEST(WindowHostNotifyPageResized, dispatchesTheResizeEventOnTheDocument) {
  RecordingWindowHost host;
  host.notifyPageResized();
  EXPECT_EQ(host.calls, std::vector<std::string>{
                            R"(script document.dispatchEvent(new CustomEvent("tallyfold-host-resized")))"});
}

TEST(WindowHostPageProcessEnded, reloadsOnceAndShowsTheMessageWhenItEndsAgainWithinAMinute) {
  using std::chrono::milliseconds;
  using std::chrono::seconds;
  const std::chrono::steady_clock::time_point start{seconds(1000)};
  // Each end, in time after the start, and what the window loads for it.
  const std::pair<milliseconds, std::string_view> ends[] = {
      {seconds(0), "load app://localhost/#restarted"},
      {seconds(30), "load app://localhost/#stopped"},      // 30 s after the last
      {seconds(89), "load app://localhost/#stopped"},      // 59 s: still the same trouble
      {seconds(149), "load app://localhost/#restarted"},   // a whole minute later
      {seconds(209) - milliseconds(1), "load app://localhost/#stopped"},
      {seconds(600), "load app://localhost/#restarted"},
  };
  RecordingWindowHost host;
  std::vector<std::string> expected;
  for (const auto& [after, load] : ends) {
    host.pageProcessEnded(start + after);
    expected.emplace_back(load);
  }
  EXPECT_EQ(host.calls, expected);
}

}  // namespace
}  // namespace tallyfold
