/*
 * Checks the region table against a list of code ranges built independently, then the lookup on
 * full, short and unknown codes.
 */
#include "tools/validate/province_regions.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tallyfold {
namespace {

TEST(ProvinceRegions, HoldTheThirtyFourProvinceLevelCodesOnce) {
  // 11-15, 21-23, 31-37, 41-46, 50-54, 61-65, 71, 81, 82.
  std::set<std::string> expected;
  // The element type is deduced from the first entry, so the later ones can be bare braces.
  for (const auto& [first, last] :
       {std::pair{11, 15}, {21, 23}, {31, 37}, {41, 46}, {50, 54}, {61, 65}, {71, 71}, {81, 82}}) {
    for (int code = first; code <= last; ++code) expected.insert(std::to_string(code));
  }
  std::set<std::string> codes;
  std::set<std::string_view> keys;
  for (const ProvinceRegion& region : provinceRegions) {
    codes.insert(std::string(region.code));
    keys.insert(region.nameKey);
  }
  // Sets hide duplicates, but the ranges hold 34 codes and the table has 34 entries, so equality
  // leaves no room for a repeat.
  EXPECT_EQ(codes, expected);
  // Fewer keys than entries would mean two regions share a name.
  EXPECT_EQ(keys.size(), provinceRegions.size());
}

TEST(ProvinceRegionOf, ReadsTheFirstTwoCharactersOnly) {
  const std::pair<const char*, const char*> cases[] = {
      {"110105", "valProvinceBeijing"},
      {"11", "valProvinceBeijing"},
      {"820000", "valProvinceMacao"},
      {"54X", "valProvinceTibet"},
      {"610000", "valProvinceShaanxi"},
      {"140000", "valProvinceShanxi"},
      {"100000", ""},
      {"16", ""},
      {"99", ""},
      {"1", ""},
      {"", ""},
  };
  for (const auto& [division, key] : cases) {
    const ProvinceRegion* region = provinceRegionOf(division);
    // A null result is compared as "", the table's marker for no region.
    EXPECT_EQ(region ? region->nameKey : "", std::string_view(key)) << division;
  }
}

}  // namespace
}  // namespace tallyfold
