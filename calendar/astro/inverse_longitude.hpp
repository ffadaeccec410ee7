#pragma once
// Times (Julian centuries of terrestrial time from J2000) at which a longitude
// angle W, counted on without wrapping, is reached.

namespace tallyfold {

// The Sun's apparent longitude reaches W: full series.
double saLonT(double W);
// The same from a short series: within a few minutes.
double saLonT2(double W);
// The Moon-less-Sun elongation reaches W: full series.
double msaLonT(double W);
// The same from a short series: within several minutes.
double msaLonT2(double W);

}  // namespace tallyfold
