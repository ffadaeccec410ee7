#pragma once
// Writing amounts for documents and spreadsheets: grouped with thousands commas, or
// stripped back to a plain number.
#include <string_view>

#include "common/result.hpp"
#include "tools/amount/amount_text.hpp"

namespace tallyfold {

// The magnitude rounded half up to `digits` decimals, its integer digits grouped by
// three, "-" in front when the value read was below zero (so -0.001 gives "-0.00");
// `amount` is the value read, unrounded. formatThousands("1234567.891", 2)->text ==
// "1,234,567.89"; text parseAmount cannot read is "invalidAmount".
Result<AmountText> formatThousands(std::string_view text, int digits);

// The amount without grouping, as plain number text: "(1,000)" -> "-1000",
// "0.0000001" -> "1e-7". Nothing but commas and white space is "empty"; other text
// parseAmount cannot read is "invalidAmount".
Result<AmountText> stripThousands(std::string_view text);

}  // namespace tallyfold
