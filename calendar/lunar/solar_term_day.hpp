#pragma once
// The solar term in force on a day, and the days since the term's own day.
#include <string>

#include "calendar/astro/solar_term.hpp"
#include "calendar/lunar/solar_day.hpp"
#include "common/result.hpp"

namespace tallyfold {

// The civil day of a term; fails only for terms outside the Gregorian years 1..9999.
Result<SolarDay> termSolarDay(const SolarTerm& term);

class SolarTermDay {
 public:
  SolarTermDay(SolarTerm term, int dayIndex) : term_(term), dayIndex_(dayIndex) {}

  SolarTerm getSolarTerm() const { return term_; }
  // 0 on the term's own day.
  int getDayIndex() const { return dayIndex_; }
  const std::string& getName() const { return term_.getName(); }
  std::string toString() const { return getName(); }

  friend bool operator==(const SolarTermDay&, const SolarTermDay&) = default;

 private:
  SolarTerm term_;
  int dayIndex_;
};

}  // namespace tallyfold
