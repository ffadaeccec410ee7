/*
 * Assembles the configuration through the start-up thread helper and hands it to the platform
 * backend; without the thread or a start page it exits with 1 or 101 before any window opens.
 */
#include <cstdio>
#include <optional>

#include "host/host_config.hpp"
#include "host/run_host.hpp"
#include "host/startup_thread.hpp"

int main(int argc, char** argv) {
  using namespace tallyfold;
  std::optional<HostConfig> config;
  if (!runOnStartupThread([&] { config = assembleHostConfig(embeddedPageFiles()); })) {
    std::fputs("unable to create thread with 8MiB stack\n", stderr);
    return 1;
  }
  if (!config) {
    std::fputs("Tallyfold: the built-in page files have no start page\n", stderr);
    return 101;
  }
  return runHost(*config, argc, argv);
}
