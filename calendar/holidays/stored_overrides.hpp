#pragma once
// The stored form of the overrides: one JSON object whose arrays "rest" and "work"
// hold the date keys in set order, {"rest":["2026-06-16"],"work":[]}.
#include <optional>
#include <string>
#include <string_view>

#include "calendar/holidays/holiday_overrides.hpp"

namespace tallyfold {

// How much of a stored value the sets took up; anything short of all of it is lost
// at the next write, so the page can warn before that happens.
enum class StoredOverridesState {
  absent,      // nothing was stored
  read,        // every member and element was taken
  partlyRead,  // the sets were filled, but other members, a "rest" or "work" that
               // is not an array, or elements that are not strings were left out
  unreadable,  // not JSON, or not a JSON object: both sets are empty
};

std::string_view storedOverridesStateName(StoredOverridesState state);

struct StoredOverrides {
  HolidayOverrides overrides;
  StoredOverridesState state;
};

// Reads the stored text as JSON.parse would: a member that is not an array counts as
// empty, the last of repeated members wins, string elements are kept as they are.
StoredOverrides readStoredOverrides(std::optional<std::string_view> storedText);

// The text to store, written as JSON.stringify writes it.
std::string storedOverridesText(const HolidayOverrides& overrides);

}  // namespace tallyfold
