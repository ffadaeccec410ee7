#include "tools/interest/interest.hpp"

#include <cmath>
#include <cstdlib>

#include "common/amount_helpers.hpp"
#include "common/js_number_text.hpp"
#include "common/rate_note.hpp"
#include "tools/dates/day_arithmetic.hpp"
#include "tools/interest/annual_rate.hpp"

namespace tallyfold {

namespace {

// Typed days win; the dates count only when the day field is absent or empty and
// both dates are filled. The end day is counted, the start day not, either way round.
Result<double> interestDays(const InterestInput& input) {
  const bool noTypedDays = !input.days || input.days->empty();
  if (noTypedDays && !input.startDate.empty() && !input.endDate.empty()) {
    const Result<DayDiff> range = dayDiff(input.startDate, input.endDate);
    if (!range) return ErrorCode::invalidDate;
    return static_cast<double>(std::abs(range->diff));
  }
  if (!input.days) return ErrorCode::invalidDays;
  const std::optional<double> days = parseJsNumberText(*input.days);
  if (!days || !std::isfinite(*days) || *days < 0) return ErrorCode::invalidDays;
  return *days;
}

}  // namespace

Result<SimpleInterest> computeInterest(const InterestInput& input) {
  const std::optional<double> principal = parseAmount(input.principal);
  if (!principal) return ErrorCode::invalidPrincipal;
  const std::optional<double> rate = parseAnnualRate(input.rate);
  if (!rate) return ErrorCode::invalidRate;
  const int basis = input.basis == 360 ? 360 : 365;
  const Result<double> days = interestDays(input);
  if (!days) return days.error();

  SimpleInterest result;
  result.principal = roundTo(*principal);
  result.ratePercent = roundTo(*rate * 100, 4);
  result.rateNote = rateFractionNote(input.rate, *rate);
  result.days = *days;
  result.basis = basis;
  result.interest = roundTo(((*principal * *rate) * *days) / basis);
  result.total = roundTo(*principal + result.interest);
  return result;
}

}  // namespace tallyfold
