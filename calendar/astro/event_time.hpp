#pragma once
// Instants of solar terms (Sun longitude W) and new moons (elongation W) as times:
// days from J2000 on the UTC+8 clock.

namespace tallyfold {

// Full series; the fast estimate is refined only near midnight.
double qiHigh(double W);
double shuoHigh(double W);
// Short series for 619-1959, to be corrected by one character of QB / SB.
double qiLow(double W);
double shuoLow(double W);

}  // namespace tallyfold
