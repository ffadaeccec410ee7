/*
 * Turns yearly and monthly depreciation rows into tab-separated lines, bare or under Chinese
 * headers. Both row writers share two helpers, one for calendar months and one for amount cells.
 * The optional start month decides the layout: with it, months are calendar months and the yearly
 * lines gain a column, so a header must be chosen by the same start as its rows.
 */
#include "tools/interest/depreciation_text.hpp"

#include "calendar/holidays/date_key.hpp"
#include "common/amount_helpers.hpp"
#include "tools/dates/month_steps.hpp"

namespace tallyfold {

namespace {

// "2026-04" for the month `offset` months after the start.
std::string calendarMonth(const YearMonth& start, int offset) {
  // Day 1 exists in every month, so stepping never meets a missing day; cutting the last three
  // characters turns "2026-04-01" into "2026-04".
  const std::string day = formatYmd(monthsAfter({start.year, start.month, 1}, offset));
  return day.substr(0, day.size() - 3);
}

void appendAmounts(std::string& out, std::initializer_list<double> amounts) {
  for (double amount : amounts) out += '\t' + formatFixed(amount);
}

}  // namespace

std::string depreciationScheduleText(const std::vector<DepreciationRow>& schedule,
                                     const std::optional<YearMonth>& start) {
  std::string out;
  for (const DepreciationRow& row : schedule) {
    if (!out.empty()) out += '\n';
    out += std::to_string(row.period) + '\t' + std::to_string(row.year) + '\t' +
           (start ? calendarMonth(*start, row.period - 1) : std::to_string(row.month));
    appendAmounts(out, {row.amount, row.accumulated, row.bookValue});
  }
  return out;
}

std::string depreciationYearsText(const std::vector<DepreciationYear>& yearly,
                                  const std::optional<YearMonth>& start) {
  std::string out;
  for (const DepreciationYear& year : yearly) {
    if (!out.empty()) out += '\n';
    out += std::to_string(year.year);
    if (start) {
      // Year 2 spans offsets 12 to 23, so a start of 2026-04 gives "2027-04 – 2028-03".
      out += '\t' + calendarMonth(*start, (year.year - 1) * 12) + " – " +
             calendarMonth(*start, year.year * 12 - 1);
    }
    appendAmounts(out, {year.amount, year.accumulated, year.bookValue});
  }
  return out;
}

DepreciationTables depreciationTables(const Depreciation& depreciation) {
  const std::optional<YearMonth>& start = depreciation.startMonth;
  DepreciationTables tables;
  tables.years = start ? "年度\t月份\t折旧额\t累计折旧\t账面净值" : "年度\t折旧额\t累计折旧\t账面净值";
  // The line break is added only when rows follow, so an empty table is its header alone.
  if (!depreciation.yearly.empty()) tables.years += '\n' + depreciationYearsText(depreciation.yearly, start);
  tables.months =
      start ? "期数\t年\t月份\t折旧额\t累计折旧\t账面净值" : "期数\t年\t月\t折旧额\t累计折旧\t账面净值";
  if (!depreciation.schedule.empty()) {
    tables.months += '\n' + depreciationScheduleText(depreciation.schedule, start);
  }
  return tables;
}

}  // namespace tallyfold
