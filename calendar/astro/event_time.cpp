#include "calendar/astro/event_time.hpp"

#include <cmath>

#include "calendar/astro/astro_constants.hpp"
#include "calendar/astro/delta_t.hpp"
#include "calendar/astro/inverse_longitude.hpp"

namespace tallyfold {
namespace {

constexpr double DAYS_PER_CENTURY = 36525;

// The fast inverse decides the day unless the instant lies within margin seconds
// of midnight; then the full series is evaluated. The remainder keeps the sign of
// the time, so times before 2000 always take the full series.
template <double (*fast)(double), double (*full)(double)>
double eventTime(double W, double margin) {
  double x = fast(W) * DAYS_PER_CENTURY;
  x = x - dtT(x) + ONE_THIRD;
  const double second = std::fmod(x + 0.5, 1) * SECOND_PER_DAY;
  if (second < margin || second > SECOND_PER_DAY - margin)
    x = full(W) * DAYS_PER_CENTURY - dtT(x) + ONE_THIRD;
  return x;
}

}  // namespace

double qiHigh(double W) { return eventTime<saLonT2, saLonT>(W, 1200); }

double shuoHigh(double W) { return eventTime<msaLonT2, msaLonT>(W, 1800); }

double qiLow(double W) {
  const double v = 628.3319653318;
  double x = (W - 4.895062166) / v;
  x -= (53 * x * x + 334116 * std::cos(4.67 + 628.307585 * x) + 2061 * std::cos(2.678 + 628.3076 * x) * x) /
       v / 10000000;
  const double L = 48950621.66 + 6283319653.318 * x + 53 * x * x +
                   334166 * std::cos(4.669257 + 628.307585 * x) + 3489 * std::cos(4.6261 + 1256.61517 * x) +
                   2060.6 * std::cos(2.67823 + 628.307585 * x) * x - 994 -
                   834 * std::sin(2.1824 - 33.75705 * x);
  x -= (L / 10000000 - W) / 628.332 + (32 * (x + 1.8) * (x + 1.8) - 20) / SECOND_PER_DAY / DAYS_PER_CENTURY;
  return x * DAYS_PER_CENTURY + ONE_THIRD;
}

double shuoLow(double W) {
  const double v = 7771.37714500204;
  double x = (W + 1.08472) / v;
  x -= (-0.0000331 * x * x + 0.10976 * std::cos(0.785 + 8328.6914 * x) +
        0.02224 * std::cos(0.187 + 7214.0629 * x) - 0.03342 * std::cos(4.669 + 628.3076 * x)) /
           v +
       (32 * (x + 1.8) * (x + 1.8) - 20) / SECOND_PER_DAY / DAYS_PER_CENTURY;
  return x * DAYS_PER_CENTURY + ONE_THIRD;
}

}  // namespace tallyfold
