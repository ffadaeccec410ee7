#pragma once
// The user's corrections: two ordered sets of date keys, the days marked as rest
// days and the days marked as workdays, each in order of insertion.
#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tallyfold {

class OrderedKeySet {
 public:
  bool contains(std::string_view key) const;
  // Appends the key unless it is already held.
  void add(std::string_view key);
  void remove(std::string_view key);
  bool empty() const { return keys_.empty(); }
  const std::vector<std::string>& keys() const { return keys_; }

 private:
  std::vector<std::string> keys_;              // insertion order
  std::set<std::string, std::less<>> lookup_;  // the same keys, for membership
};

struct HolidayOverrides {
  OrderedKeySet rest;
  OrderedKeySet work;
  bool empty() const { return rest.empty() && work.empty(); }
  // The days that carry a mark: a day in both sets (only stored text edited by hand
  // puts it there) is one day.
  std::size_t markedDayCount() const;
};

}  // namespace tallyfold
