#pragma once
// Reading the money fields of the bonus and one-off payment tools.
#include <optional>
#include <string_view>

namespace tallyfold {

// The largest amount these tools take, exclusive: below it a double holds every cent of
// the amounts, their sums and products with the rates, so the tax is exact to the cent.
inline constexpr double taxAmountLimit = 1e13;

// parseAmount's value when it is at least 0 and below taxAmountLimit:
// readTaxAmount("36,000") == 36000, readTaxAmount("-1") is none.
std::optional<double> readTaxAmount(std::string_view text);

// The same for a field that may be left out: truly empty text reads 0; white space
// alone is a typing slip and reads nothing.
std::optional<double> readOptionalTaxAmount(std::string_view text);

}  // namespace tallyfold
