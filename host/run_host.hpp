#pragma once
#include "host/host_config.hpp"

namespace tallyfold {

// Implemented by the platform backend: opens the window, runs the event loop
// until the window closes, and returns the process exit code.
int runHost(const HostConfig& config, int argc, char** argv);

}  // namespace tallyfold
