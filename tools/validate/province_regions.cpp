/*
 * Finds a region by scanning the constant table and returns a pointer into it, so callers have
 * nothing to free.
 */
#include "tools/validate/province_regions.hpp"

#include <algorithm>

namespace tallyfold {

const ProvinceRegion* provinceRegionOf(std::string_view divisionCode) {
  // substr clamps, so shorter or empty text matches no two-digit code.
  const std::string_view code = divisionCode.substr(0, 2);
  const auto found = std::find_if(provinceRegions.begin(), provinceRegions.end(),
                                  [code](const ProvinceRegion& region) { return region.code == code; });
  return found == provinceRegions.end() ? nullptr : &*found;
}

}  // namespace tallyfold
