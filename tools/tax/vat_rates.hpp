#pragma once
// The standard VAT rates offered for price–tax separation, and the reader of a rate
// the user types. A rate is always a fraction: 0.13 for 13 %.
#include <array>
#include <optional>
#include <string_view>

#include "common/rate_note.hpp"

namespace tallyfold {

struct VatRate {
  std::string_view id;
  std::string_view label;
  double value;
  std::string_view descriptionKey;  // string key of the rate's description
};

struct VatRateTable {
  std::string_view version;
  std::array<VatRate, 5> rates;
};

inline constexpr VatRateTable vatRateTable{
    "2026",
    {{
        {"13", "13%", 0.13, "taxRate13"},
        {"9", "9%", 0.09, "taxRate9"},
        {"6", "6%", 0.06, "taxRate6"},
        {"3", "3%", 0.03, "taxRate3"},
        {"1", "1%", 0.01, "taxRate1"},
    }},
};

// A typed rate as a fraction rounded to 6 decimals. With "%" (or "％") the number is a
// percentage; without, a number above 1 is a percentage and one of 1 or less is already
// a fraction: "13", "13%" and "0.13" all give 0.13, "1" gives 1 (100 %). Negative,
// unreadable or infinite rates give no value.
std::optional<double> parseTaxRate(std::string_view text);

// How a typed rate was read, for the note beside the result: the note of a bare number
// of 1 or less taken as a fraction; none for any other rate or one that does not read.
// taxRateNote("0.13") == {"0.13", "13"}.
std::optional<RateFractionNote> taxRateNote(std::string_view text);

}  // namespace tallyfold
