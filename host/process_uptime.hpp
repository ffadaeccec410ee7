#pragma once
#include <optional>

namespace tallyfold {

// Milliseconds since this process was started, on the boot-time clock the
// kernel stamps processes with; nothing when it cannot be read.
std::optional<long long> processUptimeMs();

}  // namespace tallyfold
