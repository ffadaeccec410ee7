/*
 * Checks that a window colour survives the trip through text and file, and that a missing or
 * damaged file yields the default. The file tests work in a ScratchFolder of their own, which
 * starts empty and is removed when the test ends. The last test compares the built-in default with
 * the style sheet, so changing one without the other fails.
 */
#include "host/window_background.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace tallyfold {
namespace {

namespace fs = std::filesystem;

class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "tallyfold-background-XXXXXX").string();
    // mkdtemp replaces the X's in the buffer itself, so the pattern has to be a writable string.
    path_ = mkdtemp(pattern.data());
  }
  ~ScratchFolder() {
    // An exception leaving a destructor would end the test program, so removal reports through an
    // error code.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

void writeFile(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

std::string readFile(const fs::path& file) {
  std::ostringstream text;
  text << std::ifstream(file, std::ios::binary).rdbuf();
  return text.str();
}

TEST(ParseHexColor, readsSixHexDigitsAndWritesThemBackInLowerCase) {
  EXPECT_EQ(parseHexColor("#12131f"), (Rgb{0x12, 0x13, 0x1f}));
  EXPECT_EQ(parseHexColor("#FfA0c9"), (Rgb{0xff, 0xa0, 0xc9}));
  EXPECT_EQ(hexColor({0xee, 0xf0, 0xf4}), "#eef0f4");
  EXPECT_EQ(hexColor({0, 0x0a, 0xff}), "#000aff");
  // Near misses: wrong length, no leading '#', and a space or sign that a lenient number parser
  // would accept. The line end is refused too, since loadWindowBackground strips it before
  // parsing.
  for (const auto text :
       {"", "#", "12131f", "#12131", "#12131f0", "#1213 f", "#-12131", "##12131", "#12131f\n"}) {
    EXPECT_EQ(parseHexColor(text), std::nullopt) << text;
  }
}

TEST(WindowBackgroundFile, keepsTheLastColourAcrossStarts) {
  const ScratchFolder scratch;
  const fs::path file = scratch.path() / "data" / "app" / std::string(windowBackgroundFileName);
  EXPECT_EQ(loadWindowBackground(file), defaultWindowBackground);
  ASSERT_TRUE(storeWindowBackground(file, {0xee, 0xf0, 0xf4}));
  EXPECT_EQ(readFile(file), "#eef0f4\n");
  EXPECT_EQ(loadWindowBackground(file), (Rgb{0xee, 0xf0, 0xf4}));
  ASSERT_TRUE(storeWindowBackground(file, {0x12, 0x13, 0x1f}));
  EXPECT_EQ(loadWindowBackground(file), (Rgb{0x12, 0x13, 0x1f}));
  // A single entry shows that the ".new" file was renamed over the old one, not left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
}

TEST(WindowBackgroundFile, showsTheDefaultForAnythingButOneColour) {
  const ScratchFolder scratch;
  const fs::path file = scratch.path() / "window-background";
  // One line end is tolerated, two are not. The explicit length 8 keeps the NUL in the string, and
  // 4096 bytes exceed the loader's limit.
  const std::string cases[] = {"",
                               "light\n",
                               "#eef0f4\n\n",
                               "#eef0f4 \n",
                               "#eef0f",
                               "#eef0f4#eef0f4",
                               std::string("#eef0f4\0", 8),
                               std::string(4096, '#')};
  for (const auto& text : cases) {
    writeFile(file, text);
    EXPECT_EQ(loadWindowBackground(file), defaultWindowBackground) << text;
  }
  writeFile(file, "#eef0f4");
  EXPECT_EQ(loadWindowBackground(file), (Rgb{0xee, 0xf0, 0xf4}));
  fs::remove(file);
  // A folder in the file's place yields no bytes to parse.
  fs::create_directory(file);
  EXPECT_EQ(loadWindowBackground(file), defaultWindowBackground);
}

TEST(WindowBackgroundFile, saysWhenTheColourCannotBeKept) {
  const ScratchFolder scratch;
  writeFile(scratch.path() / "not-a-folder", "");
  EXPECT_FALSE(storeWindowBackground(scratch.path() / "not-a-folder" / "window-background", {1, 2, 3}));
  // Here the parent folder exists and the ".new" file can be written, so it is the rename onto a
  // folder that fails.
  fs::create_directory(scratch.path() / "window-background");
  EXPECT_FALSE(storeWindowBackground(scratch.path() / "window-background", {1, 2, 3}));
}

// A first start shows the dark theme, whose page background the style sheet defines.
TEST(DefaultWindowBackground, isTheDarkThemesPageBackground) {
  const std::string css = readFile(fs::path(TALLYFOLD_PAGE_ROOT) / "assets" / "style.css");
  std::smatch dark;
  // [^}]* keeps the match inside the dark theme's block, so another theme's --bg cannot be picked
  // up.
  ASSERT_TRUE(std::regex_search(
      css, dark, std::regex(R"(:root\[data-theme="dark"\]\s*\{[^}]*--bg:\s*(#[0-9a-fA-F]{6});)")));
  EXPECT_EQ(parseHexColor(dark[1].str()), defaultWindowBackground);
}

}  // namespace
}  // namespace tallyfold
