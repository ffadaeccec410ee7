#pragma once
// Values on a fixed cycle of names: any integer index wraps into the cycle.
#include <string>

namespace tallyfold {

// Weekday, 0 = Sunday ("日") .. 6 = Saturday ("六").
class Week {
 public:
  static constexpr int COUNT = 7;
  static Week fromIndex(int index);

  int getIndex() const { return index_; }
  const std::string& getName() const;
  std::string toString() const { return getName(); }
  Week next(int n) const;

  friend bool operator==(const Week&, const Week&) = default;

 private:
  explicit Week(int index) : index_(index) {}
  int index_;
};

// The sixty-year cycle: name i is heavenly stem i mod 10 then earthly branch
// i mod 12, from "甲子" (0) to "癸亥" (59).
class SixtyCycle {
 public:
  static constexpr int COUNT = 60;
  static SixtyCycle fromIndex(int index);

  int getIndex() const { return index_; }
  std::string getName() const;
  std::string toString() const { return getName(); }
  SixtyCycle next(int n) const;

  friend bool operator==(const SixtyCycle&, const SixtyCycle&) = default;

 private:
  explicit SixtyCycle(int index) : index_(index) {}
  int index_;
};

}  // namespace tallyfold
