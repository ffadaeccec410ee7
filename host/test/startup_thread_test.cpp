/*
 * Checks runOnStartupThread from inside the work it runs and, in a child process, with too little
 * address space for the stack.
 */
#include "host/startup_thread.hpp"

#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace tallyfold {
namespace {

TEST(RunOnStartupThread, runsTheWorkOnAnotherThreadWithAnEightMebibyteStack) {
  const pthread_t caller = pthread_self();
  bool otherThread = false;
  std::size_t stackSize = 0;
  ASSERT_TRUE(runOnStartupThread([&] {
    otherThread = !pthread_equal(pthread_self(), caller);
    pthread_attr_t attributes;
    ASSERT_EQ(pthread_getattr_np(pthread_self(), &attributes), 0);
    pthread_attr_getstacksize(&attributes, &stackSize);
    pthread_attr_destroy(&attributes);
  }));
  EXPECT_TRUE(otherThread);
  EXPECT_GE(stackSize, startupThreadStack);
}

std::size_t addressSpaceInUse() {
  std::size_t pages = 0;
  // The first number in statm is the process's total size in pages.
  std::ifstream("/proc/self/statm") >> pages;
  return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

TEST(RunOnStartupThreadDeathTest, reportsAThreadThatCannotHaveItsStack) {
  // The child process keeps the lowered limit away from the other tests. With only 2 MiB left to
  // map, the 8 MiB stack cannot be had, and exit code 3 carries the false result out.
  EXPECT_EXIT(
      {
        // Room for anything but an 8 MiB stack.
        rlimit limit{};
        getrlimit(RLIMIT_AS, &limit);
        limit.rlim_cur = addressSpaceInUse() + 2u * 1024u * 1024u;
        setrlimit(RLIMIT_AS, &limit);
        std::_Exit(runOnStartupThread([] {}) ? 0 : 3);
      },
      testing::ExitedWithCode(3), "");
}

}  // namespace
}  // namespace tallyfold
