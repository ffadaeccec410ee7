#pragma once
// A fixed-size, direct-mapped memo for pure functions of an integer key: a new
// key simply evicts the entry in its slot, so memory stays bounded.
#include <array>
#include <cstddef>
#include <cstdint>

namespace tallyfold {

template <typename Value, std::size_t Slots>
class BoundedCache {
 public:
  template <typename Compute>
  const Value& get(std::int64_t key, Compute compute) {
    Entry& entry = entries_[slotOf(key)];
    if (!entry.filled || entry.key != key) {
      entry.value = compute();
      entry.key = key;
      entry.filled = true;
    }
    return entry.value;
  }

 private:
  struct Entry {
    bool filled = false;
    std::int64_t key = 0;
    Value value{};
  };

  // Neighbouring keys (consecutive years, months, days) land in distinct slots.
  static std::size_t slotOf(std::int64_t key) {
    const auto slots = static_cast<std::int64_t>(Slots);
    return static_cast<std::size_t>((key % slots + slots) % slots);
  }

  std::array<Entry, Slots> entries_{};
};

}  // namespace tallyfold
