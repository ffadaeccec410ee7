#pragma once
// The issue date of a cheque in Chinese uppercase: 2026-06-12 is 贰零贰陆年陆月壹拾贰日.
#include <string>
#include <string_view>

#include "common/result.hpp"

namespace tallyfold {

// The year digit by digit, then month and day: 1–9 alone (壹月), 10 as 拾, 11–19 as
// 壹拾 and the unit, 20–31 as tens, 拾 and the unit unless 0 (贰拾日, 叁拾壹日).
// Any text parseDateText rejects gives "invalidDate".
Result<std::string> chequeDateText(std::string_view dateText);

}  // namespace tallyfold
