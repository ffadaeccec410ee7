#pragma once
// The issue date of a cheque in Chinese uppercase: 2026-06-12 is 贰零贰陆年陆月壹拾贰日.
#include <string>
#include <string_view>

#include "common/result.hpp"

namespace tallyfold {

// The year digit by digit, then month and day in the bank form: 零 before the months
// 1, 2 and 10 and the days 1-10, 20 and 30 (零壹月, 零壹拾月, 零伍日, 零贰拾日), 10-19 with 壹
// (壹拾壹月, 壹拾伍日), the rest as written (叁月, 贰拾壹日, 叁拾壹日).
// Any text parseDateText rejects gives "invalidDate".
Result<std::string> chequeDateText(std::string_view dateText);

}  // namespace tallyfold
