/*
 * Reduces an integer to a position on the seven-weekday or the sixty-name cycle and reads its
 * Chinese name from tables. Both factories and both next methods pass through wrap before
 * constructing a value, so the name lookups can index their tables without a range check.
 */
#include "calendar/lunar/named_cycles.hpp"

#include <array>
#include <cstddef>

namespace tallyfold {
namespace {

// A C++ remainder takes the sign of the dividend: -1 % 7 is -1, and adding count gives 6.
int wrap(long long index, int count) {
  const long long r = index % count;
  return static_cast<int>(r < 0 ? r + count : r);
}

const std::array<std::string, Week::COUNT> WEEK_NAMES = {"日", "一", "二", "三", "四", "五", "六"};
const std::array<std::string, 10> HEAVENLY_STEMS = {"甲", "乙", "丙", "丁", "戊",
                                                    "己", "庚", "辛", "壬", "癸"};
const std::array<std::string, 12> EARTHLY_BRANCHES = {"子", "丑", "寅", "卯", "辰", "巳",
                                                      "午", "未", "申", "酉", "戌", "亥"};

}  // namespace

Week Week::fromIndex(int index) { return Week(wrap(index, COUNT)); }

const std::string& Week::getName() const { return WEEK_NAMES[static_cast<std::size_t>(index_)]; }

// Widened before the addition, so a large n cannot overflow int.
Week Week::next(int n) const { return Week(wrap(static_cast<long long>(index_) + n, COUNT)); }

SixtyCycle SixtyCycle::fromIndex(int index) { return SixtyCycle(wrap(index, COUNT)); }

std::string SixtyCycle::getName() const {
  // Index 59 takes stem 9 and branch 11, which is 癸亥.
  return HEAVENLY_STEMS[static_cast<std::size_t>(index_ % 10)] +
         EARTHLY_BRANCHES[static_cast<std::size_t>(index_ % 12)];
}

SixtyCycle SixtyCycle::next(int n) const {
  return SixtyCycle(wrap(static_cast<long long>(index_) + n, COUNT));
}

}  // namespace tallyfold
