#pragma once
// The civil day (UTC+8) of a solar term or a new moon, as a day number: the day
// whose noon is Julian day 2451545 + n (day 0 is 1 January 2000).

namespace tallyfold {

// Day of solar term k = floor((d + 2451545 + 7 - 2451259) / 365.2422 * 24), counted
// from the March equinox of 1999; d (days from J2000) lies within the 15.2-day
// slot that ends 7 days after it.
int calcQi(double d);

// Day of new moon k = floor((d + 2451545 + 14 - 2451551) / 29.5306), counted from
// the new moon of early January 2000.
int calcShuo(double d);

}  // namespace tallyfold
