/*
 * Gathers what the calendar views show from the day, lunar, term and festival types. A month's
 * grid is built on top of the single-day record: its weeks are walked in order and each day that
 * exists goes through dayRecord. An invalid month ends the work before any row is built.
 */
#include "calendar/lunar/day_record.hpp"

#include "calendar/lunar/lunar_day.hpp"
#include "calendar/lunar/solar_festival.hpp"
#include "calendar/lunar/solar_term_day.hpp"
#include "calendar/lunar/solar_week.hpp"

namespace tallyfold {

DayRecord dayRecord(const SolarDay& day) {
  DayRecord record;
  record.year = day.getYear();
  record.month = day.getMonth();
  record.day = day.getDay();
  record.solarLabel = day.toString();
  const Week week = day.getWeek();
  record.weekIndex = week.getIndex();
  record.weekName = week.getName();
  record.isWeekend = record.weekIndex == 0 || record.weekIndex == 6;
  // A day without a lunar date keeps the field empty; the rest of the record is still filled.
  if (const Result<LunarDay> lunar = day.getLunarDay()) {
    record.lunar =
        LunarDate{lunar->getYear(), lunar->getMonth(), lunar->getDay(), lunar->getLunarMonth().isLeap(),
                  lunar->getName(), lunar->toString()};
  }
  const SolarTermDay termDay = day.getTermDay();
  // Index 0 is the day the term begins, so the days after it carry no term.
  if (termDay.getDayIndex() == 0) record.term = termDay.getName();
  if (const std::optional<SolarFestival> festival = day.getFestival()) record.festival = festival->getName();
  return record;
}

Result<MonthGrid> monthGrid(int year, int month) {
  const Result<SolarMonth> solarMonth = SolarMonth::fromYm(year, month);
  if (!solarMonth) return solarMonth.error();
  // Week start 0 is always valid, so the rows are always there.
  const std::vector<SolarWeek> weeks = *solarMonth->getWeeks(0);
  MonthGrid grid;
  grid.weekCount = static_cast<int>(weeks.size());
  grid.cells.reserve(weeks.size() * 7);
  for (const SolarWeek& week : weeks) {
    for (const Result<SolarDay>& day : week.getDays()) {
      if (!day) {
        // An empty cell holds the place, so each later day stays in its weekday's column.
        grid.cells.emplace_back();
        continue;
      }
      grid.cells.push_back(MonthCell{dayRecord(*day), day->getYear() == year && day->getMonth() == month});
    }
  }
  return grid;
}

}  // namespace tallyfold
