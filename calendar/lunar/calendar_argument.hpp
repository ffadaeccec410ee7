#pragma once
// Arguments that arrive as plain numbers (from the page) and must be whole.
#include "common/result.hpp"

namespace tallyfold {

// The whole number value, or `failure` when it is not a finite whole number within
// int: integerArgument(1.5, ErrorCode::invalidSolarMonth) fails with that code.
Result<int> integerArgument(double value, ErrorCode failure);

}  // namespace tallyfold
