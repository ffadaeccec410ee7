#pragma once
// A day of a lunar month: 初一 .. 三十.
#include <string>

#include "calendar/lunar/lunar_month.hpp"
#include "common/result.hpp"

namespace tallyfold {

class SolarDay;

class LunarDay {
 public:
  // month is signed (negative for a leap month). Fails for an invalid month, or with
  // "invalidLunarDay" for a day below 1 or past the month's end (30 in 农历乙巳年十二月).
  static Result<LunarDay> fromYmd(int year, int month, int day);

  int getYear() const { return month_.getYear(); }
  // Signed: negative in a leap month.
  int getMonth() const { return month_.getMonthWithLeap(); }
  int getDay() const { return day_; }
  LunarMonth getLunarMonth() const { return month_; }
  // The civil day; fails outside the Gregorian years 1..9999.
  Result<SolarDay> getSolarDay() const;
  // "廿七"; toString "农历丙午年四月廿七".
  const std::string& getName() const;
  std::string toString() const;

  friend bool operator==(const LunarDay&, const LunarDay&) = default;

 private:
  LunarDay(LunarMonth month, int day) : month_(month), day_(day) {}
  LunarMonth month_;
  int day_;
};

}  // namespace tallyfold
