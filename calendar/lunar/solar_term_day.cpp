/*
 * Converts a solar term's day number, counted from J2000, to a civil day through its Julian day.
 */
#include "calendar/lunar/solar_term_day.hpp"

#include "calendar/astro/astro_constants.hpp"
#include "calendar/lunar/julian_day.hpp"

namespace tallyfold {

Result<SolarDay> termSolarDay(const SolarTerm& term) {
  return JulianDay::fromJulianDay(term.getCursoryJulianDay() + J2000)->getSolarDay();
}

}  // namespace tallyfold
