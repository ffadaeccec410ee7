/*
 * Keeps each key in a vector for order and in a set for lookup, so adding or removing changes both
 * together.
 */
#include "calendar/holidays/holiday_overrides.hpp"

#include <algorithm>

namespace tallyfold {

bool OrderedKeySet::contains(std::string_view key) const { return lookup_.find(key) != lookup_.end(); }

void OrderedKeySet::add(std::string_view key) {
  if (lookup_.emplace(key).second) keys_.emplace_back(key);
}

void OrderedKeySet::remove(std::string_view key) {
  const auto found = lookup_.find(key);
  if (found == lookup_.end()) return;
  lookup_.erase(found);
  std::erase(keys_, key);
}

// Rest {A, B} and work {B, C} give 2 + 1 = 3, as B is counted once.
std::size_t HolidayOverrides::markedDayCount() const {
  const auto onlyWork = std::count_if(work.keys().begin(), work.keys().end(),
                                      [this](const std::string& key) { return !rest.contains(key); });
  return rest.keys().size() + static_cast<std::size_t>(onlyWork);
}

}  // namespace tallyfold
