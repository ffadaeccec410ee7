#pragma once
// Simple interest: principal × annual rate × days ÷ day-count basis, with the
// days typed or counted between two dates.
#include <optional>
#include <string>

#include "common/rate_note.hpp"
#include "common/result.hpp"

namespace tallyfold {

struct InterestInput {
  std::string principal;
  std::string rate;
  double basis = 365;  // 360 means 360; anything else 365
  // Absent in date-range mode; blank text counts as 0 days unless both dates are given.
  std::optional<std::string> days;
  std::string startDate;
  std::string endDate;
};

struct SimpleInterest {
  double principal = 0;
  double ratePercent = 0;
  std::optional<RateFractionNote> rateNote;  // a bare rate of 1 or less, read as a fraction
  double days = 0;                           // may carry a fraction when typed
  int basis = 365;
  double interest = 0;
  double total = 0;
};

// Principal 100000, rate "5", 90 days at basis 365: interest 1232.88, total
// 101232.88. Between 2026-06-12 and 2026-09-12 (92 days, either way round): 1260.27.
// Fails with "invalidPrincipal", "invalidRate", "invalidDate" or "invalidDays".
Result<SimpleInterest> computeInterest(const InterestInput& input);

}  // namespace tallyfold
