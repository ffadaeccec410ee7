#include "host/startup_thread.hpp"

#include <gtest/gtest.h>
#include <pthread.h>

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

}  // namespace
}  // namespace tallyfold
