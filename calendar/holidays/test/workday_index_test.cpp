/*
 * Compares WorkdayIndex with a plain walk over the calendar, one day at a time. The fixture keeps
 * its exceptions in a map as well as in the index, so the walk and the index answer from the same
 * data. A default index has no exceptions and follows weekends alone.
 */
#include "calendar/holidays/workday_index.hpp"

#include <gtest/gtest.h>

#include <map>

namespace tallyfold {
namespace {

// Days of a small made-up calendar around 2026 and the index built from them.
struct Fixture {
  std::map<DayNumber, bool> listed;
  WorkdayIndex index;

  Fixture() {
    const DayNumber base = daysFromCivil({2026, 1, 1});
    // 401 is prime, so the 134 values of i give 134 different days, scattered over 401 and
    // alternating between work and rest. The map then hands them over in ascending order.
    for (int i = 0; i < 400; i += 3) listed[base + i * 7 % 401] = (i / 3) % 2 == 0;
    std::vector<WorkdayIndex::Exception> days;
    for (const auto& [day, work] : listed) days.push_back({day, work});
    index = WorkdayIndex(std::move(days));
  }

  bool isWorkday(DayNumber day) const {
    const auto found = listed.find(day);
    return found != listed.end() ? found->second : !isWeekendDay(day);
  }
};

TEST(WorkdayIndex, CountsEverySpanAsADayByDayWalkDoes) {
  const Fixture fixture;
  const DayNumber base = daysFromCivil({2025, 12, 20});
  for (DayNumber after = base; after < base + 440; after += 11) {
    long long walked = 0;
    for (DayNumber through = after; through < after + 120; ++through) {
      if (through > after) walked += fixture.isWorkday(through) ? 1 : 0;
      // The span leaves out its first day and includes its last, so equal ends give 0. Spans begin
      // before the first exception and run past the last.
      ASSERT_EQ(fixture.index.countAfter(after, through), walked) << after << ".." << through;
    }
  }
  EXPECT_EQ(fixture.index.countAfter(base + 5, base), 0);
}

TEST(WorkdayIndex, FindsTheNthWorkdayAsSteppingDoes) {
  const Fixture fixture;
  const DayNumber base = daysFromCivil({2025, 12, 27});
  for (DayNumber start = base; start < base + 420; start += 13) {
    DayNumber day = start;
    for (long long n = 1; n <= 90; ++n) {
      do ++day;
      while (!fixture.isWorkday(day));
      ASSERT_EQ(fixture.index.nthWorkdayAfter(start, n, base + 10000), day) << start << " + " << n;
    }
  }
}

TEST(WorkdayIndex, FindsNoWorkdayPastTheLastDayAllowed) {
  const WorkdayIndex plain;
  const DayNumber friday = daysFromCivil({2026, 6, 12});
  // The limit is inclusive: the Monday after this Friday is friday + 3 and is still found, while
  // friday + 2 finds nothing.
  EXPECT_EQ(plain.nthWorkdayAfter(friday, 1, friday + 3), friday + 3);
  EXPECT_FALSE(plain.nthWorkdayAfter(friday, 1, friday + 2));
  EXPECT_FALSE(plain.nthWorkdayAfter(friday, 0, friday + 30));
  EXPECT_EQ(plain.countAfter(friday, friday + 7), 5);
}

TEST(WorkdayIndex, CountsWeekdaysOnEitherSideOfItsEpoch) {
  const WorkdayIndex plain;
  const DayNumber first = daysFromCivil({100, 1, 1});
  const DayNumber last = daysFromCivil({9999, 12, 31});
  // Walking some 3.6 million days would expose week arithmetic that rounds differently on the two
  // sides of the epoch.
  long long walked = 0;
  for (DayNumber day = first + 1; day <= last; ++day) walked += isWeekendDay(day) ? 0 : 1;
  EXPECT_EQ(plain.countAfter(first, last), walked);
}

}  // namespace
}  // namespace tallyfold
