#pragma once
// Longitudes of the Sun and Moon and their rates. t is in Julian centuries of
// terrestrial time from J2000; n is a term budget, negative for every term.

namespace tallyfold {

// Earth's heliocentric ecliptic longitude (rad): block 0 uses n terms, the other
// blocks their proportional share plus one.
double eLon(double t, int n);
// Moon's geocentric ecliptic longitude (rad) with the mean part and precession.
double mLon(double t, int n);
// Annual aberration of the Sun's longitude (rad).
double gxcSunLon(double t);
// The Sun's apparent speed in longitude (rad per century).
double ev(double t);
// The Moon's speed in longitude (rad per century).
double mv(double t);
// The Sun's apparent longitude (rad).
double saLon(double t, int n);
// The Moon's apparent longitude less the Sun's (rad); nutation cancels.
double msaLon(double t, int nm, int ns);

}  // namespace tallyfold
