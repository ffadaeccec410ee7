/*
 * Tests the error codes and the Result type that carries either a value or one of them. The code
 * tests walk errorCodeNames by index and check the mapping in both directions; the Result tests
 * cover access, comparison and moving out.
 */
#include "common/result.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace tallyfold {
namespace {

TEST(ErrorCode, EveryNameReadsBackAsItsCode) {
  for (std::size_t i = 0; i < errorCodeNames.size(); ++i) {
    // The cast relies on the enumerators running from 0 in step with errorCodeNames.
    const auto code = static_cast<ErrorCode>(i);
    EXPECT_EQ(errorCodeFromName(errorCodeName(code)), code) << errorCodeName(code);
  }
  // A round trip can succeed even with names attached to the wrong codes, so two codes are tied to
  // literal names.
  EXPECT_EQ(errorCodeName(ErrorCode::invalidDate), "invalidDate");
  EXPECT_EQ(errorCodeName(ErrorCode::invalidWeekStart), "invalidWeekStart");
}

TEST(ErrorCode, NamesAreCamelCaseAndDistinct) {
  for (std::size_t i = 0; i < errorCodeNames.size(); ++i) {
    const std::string_view name = errorCodeNames[i];
    // Stops the test here, because name[0] is read next.
    ASSERT_FALSE(name.empty());
    EXPECT_TRUE(name[0] >= 'a' && name[0] <= 'z') << name;
    // isalnum is undefined for negative values other than EOF, and a plain char may be negative,
    // hence the cast.
    for (const char c : name) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << name;
    // Starting at i + 1 compares each pair once and never a name with itself.
    for (std::size_t j = i + 1; j < errorCodeNames.size(); ++j) EXPECT_NE(name, errorCodeNames[j]);
  }
}

TEST(ErrorCode, TextThatNamesNoCodeHasNone) {
  for (const std::string_view text : {"", "InvalidDate", "invalidDate ", "errUnknown"}) {
    EXPECT_EQ(errorCodeFromName(text), std::nullopt) << text;
  }
}

TEST(Result, HoldsAValueOrACode) {
  const Result<std::string> made = std::string("2026-06-12");
  ASSERT_TRUE(made.ok());
  EXPECT_TRUE(static_cast<bool>(made));
  EXPECT_EQ(*made, "2026-06-12");
  EXPECT_EQ(made->size(), 10U);

  const Result<std::string> failed = ErrorCode::invalidDate;
  ASSERT_FALSE(failed.ok());
  EXPECT_FALSE(static_cast<bool>(failed));
  EXPECT_EQ(failed.error(), ErrorCode::invalidDate);
}

TEST(Result, ComparesValuesAndCodes) {
  EXPECT_EQ(Result<int>(3), Result<int>(3));
  EXPECT_NE(Result<int>(3), Result<int>(4));
  EXPECT_EQ(Result<int>(ErrorCode::empty), Result<int>(ErrorCode::empty));
  EXPECT_NE(Result<int>(ErrorCode::empty), Result<int>(ErrorCode::format));
  // A value of 0 must stay distinct from a failure.
  EXPECT_NE(Result<int>(0), Result<int>(ErrorCode::empty));
}

TEST(Result, GivesUpItsValueWhenMovedFrom) {
  // Forty characters exceed the inline buffer of common string implementations, so the move
  // involves heap storage.
  Result<std::string> made = std::string(40, 'x');
  const std::string taken = std::move(made).value();
  EXPECT_EQ(taken, std::string(40, 'x'));
}

}  // namespace
}  // namespace tallyfold
