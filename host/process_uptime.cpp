// Linux only: reads the process start time from /proc.
#include "host/process_uptime.hpp"

#include <time.h>
#include <unistd.h>

#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace tallyfold {

std::optional<long long> processUptimeMs() {
  std::ifstream file("/proc/self/stat");
  const std::string stat{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  // The command name may hold spaces and parentheses; the fields after the
  // last ")" start with field 3, and field 22 is the start time in clock ticks.
  const auto close = stat.rfind(')');
  if (close == std::string::npos) return std::nullopt;
  std::istringstream fields(stat.substr(close + 1));
  std::string field;
  for (int number = 3; number <= 22; ++number) {
    if (!(fields >> field)) return std::nullopt;
  }
  long long startTicks = 0;
  if (std::from_chars(field.data(), field.data() + field.size(), startTicks).ec != std::errc{}) {
    return std::nullopt;
  }
  const long ticksPerSecond = sysconf(_SC_CLK_TCK);
  timespec now{};
  if (ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return std::nullopt;
  const long long startMs = startTicks * 1000 / ticksPerSecond;
  return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000 - startMs;
}

}  // namespace tallyfold
