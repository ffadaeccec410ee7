#include "tools/interest/interest.hpp"

#include <cmath>
#include <cstdlib>

#include "common/amount_helpers.hpp"
#include "tools/dates/day_arithmetic.hpp"
#include "tools/interest/annual_rate.hpp"
#include "tools/interest/day_count_text.hpp"

namespace tallyfold {

namespace {

InterestResult failure(const char* error) {
  InterestResult result;
  result.error = error;
  return result;
}

struct DayCount {
  double days = 0;
  const char* error = nullptr;
};

// Typed days win; the dates count only when the day field is absent or empty and
// both dates are filled. The end day is counted, the start day not, either way round.
DayCount interestDays(const InterestInput& input) {
  const bool noTypedDays = !input.days || input.days->empty();
  if (noTypedDays && !input.startDate.empty() && !input.endDate.empty()) {
    const DateResult<DayDiff> range = dayDiff(input.startDate, input.endDate);
    if (!range.ok()) return {0, "invalidDate"};
    return {static_cast<double>(std::abs(range.value().diff))};
  }
  if (!input.days) return {0, "invalidDays"};
  const std::optional<double> days = parseDayCountText(*input.days);
  if (!days || !std::isfinite(*days) || *days < 0) return {0, "invalidDays"};
  return {*days};
}

}  // namespace

InterestResult computeInterest(const InterestInput& input) {
  const std::optional<double> principal = parseAmount(input.principal);
  if (!principal) return failure("invalidPrincipal");
  const std::optional<double> rate = parseAnnualRate(input.rate);
  if (!rate) return failure("invalidRate");
  const int basis = input.basis == 360 ? 360 : 365;
  const DayCount days = interestDays(input);
  if (days.error) return failure(days.error);

  InterestResult result;
  result.ok = true;
  result.principal = roundTo(*principal);
  result.ratePercent = roundTo(*rate * 100, 4);
  result.days = days.days;
  result.basis = basis;
  result.interest = roundTo(((*principal * *rate) * days.days) / basis);
  result.total = roundTo(*principal + result.interest);
  return result;
}

}  // namespace tallyfold
