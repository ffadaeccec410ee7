#include "calendar/lunar/grid_step.hpp"

namespace tallyfold {
namespace {

// The largest step a key asks for is a year of weeks; anything more is no step.
constexpr int maxSteps = 1200;

template <class DayResult>
std::optional<SolarDay> dayOf(const DayResult& result) {
  return result ? std::optional<SolarDay>(*result) : std::nullopt;
}

// The same day of the month n months away, or the last day before it that the month
// has (31 January to 28 February; 10 September 1582 to 4 October 1582).
std::optional<SolarDay> sameDayOfMonth(const SolarDay& from, int n) {
  const auto month = from.getSolarMonth().next(n);
  if (!month) return std::nullopt;
  for (int day = from.getDay(); day >= 1; --day) {
    if (const auto found = SolarDay::fromYmd(month->getYear(), month->getMonth(), day)) return *found;
  }
  return std::nullopt;
}

}  // namespace

std::optional<GridMove> gridMoveFromName(std::string_view name) {
  if (name == "day") return GridMove::day;
  if (name == "week") return GridMove::week;
  if (name == "month") return GridMove::month;
  if (name == "weekStart") return GridMove::weekStart;
  if (name == "weekEnd") return GridMove::weekEnd;
  return std::nullopt;
}

std::optional<SolarDay> gridStep(const SolarDay& from, GridMove move, int n) {
  if (n < -maxSteps || n > maxSteps) return std::nullopt;
  const int weekday = from.getWeek().getIndex();  // 0 = Sunday
  switch (move) {
    case GridMove::day: return dayOf(from.next(n));
    case GridMove::week: return dayOf(from.next(7 * n));
    case GridMove::month: return sameDayOfMonth(from, n);
    case GridMove::weekStart: return dayOf(from.next(-weekday));
    case GridMove::weekEnd: return dayOf(from.next(6 - weekday));
  }
  return std::nullopt;
}

}  // namespace tallyfold
