// Compares the engine with an independent ephemeris (astronomy-engine, listed
// by gen/list-reference-events.mjs into data/reference-events-1900-2100.txt): the
// day of every solar term and new moon of 1900-2100, and the instants of the
// full series from 1960.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "calendar/astro/astro_constants.hpp"
#include "calendar/astro/delta_t.hpp"
#include "calendar/astro/event_days.hpp"
#include "calendar/astro/inverse_longitude.hpp"
#include "calendar/astro/solar_term.hpp"
#include "calendar/lunar/solar_day.hpp"

namespace tallyfold {
namespace {

struct ReferenceEvent {
  std::string name;  // "term 1912 22" or "moon 1914-11-18"
  bool isTerm = false;
  int termYear = 0;
  int termIndex = 0;
  int day = 0;       // day number of the UTC+8 date
  double clock = 0;  // seconds after midnight, UTC+8
};

std::vector<ReferenceEvent> readReference() {
  std::vector<ReferenceEvent> events;
  std::ifstream in(TALLYFOLD_ASTRO_REFERENCE);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    ReferenceEvent event;
    std::string kind;
    std::string date;
    std::string clock;
    fields >> kind;
    event.isTerm = kind == "term";
    if (event.isTerm) fields >> event.termYear >> event.termIndex;
    fields >> date >> clock;
    event.name = event.isTerm
                     ? kind + " " + std::to_string(event.termYear) + " " + std::to_string(event.termIndex)
                     : kind + " " + date;
    event.day = SolarDay::fromYmd(std::stoi(date.substr(0, 4)), std::stoi(date.substr(5, 2)),
                                  std::stoi(date.substr(8, 2)))
                    ->getDayNumber();
    event.clock = std::stoi(clock.substr(0, 2)) * 3600 + std::stoi(clock.substr(3, 2)) * 60 +
                  std::stod(clock.substr(6));
    events.push_back(event);
  }
  return events;
}

const std::vector<ReferenceEvent>& reference() {
  static const std::vector<ReferenceEvent> events = readReference();
  return events;
}

int engineDay(const ReferenceEvent& event) {
  return event.isTerm ? SolarTerm::fromIndex(event.termYear, event.termIndex).getCursoryJulianDay()
                      : calcShuo(event.day);
}

double secondsFromMidnight(double clock) { return std::min(clock, SECOND_PER_DAY - clock); }

// Events whose day differs from the reference, all within minutes of midnight.
// Until 1928 the almanacs kept Beijing local mean time, UTC+7:45:40, 14m20s behind
// the reference's clock; the correction strings keep their days.
struct KnownCase {
  int engineMinusReference;
  const char* reason;
};
const std::map<std::string, KnownCase> KNOWN_CASES = {
    {"term 1912 22", {+1, "小雪 at 23:48 on 22 Nov 1912; QB 6412 keeps the almanac's 23 November"}},
    {"term 1913 18", {+1, "秋分 at 23:52 on 23 Sep 1913; QB 6432 keeps the almanac's 24 September"}},
    {"term 1917 23", {-1, "大雪 at 00:01 on 8 Dec 1917 is 23:47 of 7 December in local mean time"}},
    {"term 1927 17",
     {-1, "白露 at 00:05 on 9 Sep 1927 is 23:51 of 8 September in local mean time (QB 6767)"}},
    {"term 1928 12", {-1, "夏至 at 00:06 on 22 Jun 1928 is 23:52 of 21 June in local mean time (QB 6786)"}},
    {"moon 1914-11-18", {-1, "new moon at 00:02 is 23:48 of 17 November in local mean time"}},
    {"moon 1916-02-04", {-1, "new moon at 00:05 is 23:51 of 3 February in local mean time"}},
    {"moon 1920-11-11", {-1, "new moon at 00:05 is 23:51 of 10 November in local mean time (SB 16101)"}},
    {"moon 2097-08-08",
     {-1,
      "reference 00:00:15, this engine 23:59:57 the day before: the two ΔT extrapolations "
      "for 2097 differ by 16 s (181 s here, 197 s there)"}},
};

// From 1960 on, disagreement is allowed only this close to midnight; before, within
// the local-mean-time offset of the almanacs.
constexpr double FULL_SERIES_MIDNIGHT_TOLERANCE = 60;
constexpr double ALMANAC_MIDNIGHT_TOLERANCE = 15 * 60;
const int FULL_SERIES_FROM = static_cast<int>(2436935 - J2000);

TEST(referenceEvents, coverEveryTermAndNewMoonOf1900To2100) {
  const auto terms =
      std::count_if(reference().begin(), reference().end(), [](const ReferenceEvent& e) { return e.isTerm; });
  EXPECT_EQ(terms, 201 * 24);
  EXPECT_GT(reference().size() - static_cast<std::size_t>(terms), 2480U);
}

TEST(referenceEvents, agreeOnTheDayOfEveryEventButTheKnownCases) {
  double nearest = 0;
  int disagreements = 0;
  for (const ReferenceEvent& event : reference()) {
    const int offset = engineDay(event) - event.day;
    const auto known = KNOWN_CASES.find(event.name);
    if (offset == 0) {
      EXPECT_EQ(known, KNOWN_CASES.end()) << event.name << " is listed as a known case but agrees";
      continue;
    }
    ++disagreements;
    const double fromMidnight = secondsFromMidnight(event.clock);
    nearest = std::max(nearest, fromMidnight);
    const double tolerance =
        event.day >= FULL_SERIES_FROM ? FULL_SERIES_MIDNIGHT_TOLERANCE : ALMANAC_MIDNIGHT_TOLERANCE;
    EXPECT_LE(fromMidnight, tolerance) << event.name;
    ASSERT_NE(known, KNOWN_CASES.end())
        << event.name << " differs by " << offset << " day(s), " << fromMidnight << " s from midnight";
    EXPECT_EQ(known->second.engineMinusReference, offset) << event.name;
  }
  EXPECT_EQ(disagreements, static_cast<int>(KNOWN_CASES.size()));
  std::cout << disagreements << " known disagreements; the farthest from midnight is " << nearest << " s\n";
}

// The full series against the reference, whose own models scatter by about a
// minute; the fast estimates must stay inside the margins within which the full
// series is consulted (1200 s for terms, 1800 s for new moons).
TEST(referenceEvents, agreeOnTheInstantsOfTheFullSeries) {
  constexpr double TOLERANCE = 90;
  double termFull = 0;
  double termFast = 0;
  double moonFull = 0;
  double moonFast = 0;
  for (const ReferenceEvent& event : reference()) {
    if (event.day < FULL_SERIES_FROM) continue;
    const double instant = event.day - 0.5 + event.clock / SECOND_PER_DAY;
    const auto clockTime = [](double centuries) {
      const double x = centuries * 36525;
      return x - dtT(x) + ONE_THIRD;
    };
    double full = 0;
    double fast = 0;
    if (event.isTerm) {
      const double k = std::floor((event.day + J2000 + 7 - 2451259) / 365.2422 * 24);
      full = clockTime(saLonT(k * std::numbers::pi / 12));
      fast = clockTime(saLonT2(k * std::numbers::pi / 12));
    } else {
      const double k = std::floor((event.day + J2000 + 14 - 2451551) / 29.5306);
      full = clockTime(msaLonT(k * PI_2));
      fast = clockTime(msaLonT2(k * PI_2));
    }
    const double fullError = std::fabs(full - instant) * SECOND_PER_DAY;
    const double fastError = std::fabs(fast - instant) * SECOND_PER_DAY;
    EXPECT_LE(fullError, TOLERANCE) << event.name;
    EXPECT_LT(fastError, event.isTerm ? 1200 : 1800) << event.name;
    double& worstFull = event.isTerm ? termFull : moonFull;
    double& worstFast = event.isTerm ? termFast : moonFast;
    worstFull = std::max(worstFull, fullError);
    worstFast = std::max(worstFast, fastError);
  }
  std::cout << "1960-2100 largest errors (s), tolerance " << TOLERANCE << ": terms " << termFull << " (fast "
            << termFast << "), new moons " << moonFull << " (fast " << moonFast << ")\n";
}

}  // namespace
}  // namespace tallyfold
