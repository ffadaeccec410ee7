/*
 * Runs a caller's function to its end on a fresh pthread with an explicit stack size, blocking the
 * caller until then.
 */
#include "host/startup_thread.hpp"

#include <pthread.h>

namespace tallyfold {
namespace {

void* runWork(void* work) {
  (*static_cast<const std::function<void()>*>(work))();
  return nullptr;
}

}  // namespace

bool runOnStartupThread(const std::function<void()>& work) {
  pthread_attr_t attributes;
  if (pthread_attr_init(&attributes) != 0) return false;
  pthread_t thread;
  // The thread receives only a pointer to work; the join below keeps the caller's reference alive
  // until it ends.
  const bool created =
      pthread_attr_setstacksize(&attributes, startupThreadStack) == 0 &&
      pthread_create(&thread, &attributes, runWork, const_cast<std::function<void()>*>(&work)) == 0;
  pthread_attr_destroy(&attributes);
  if (!created) return false;
  return pthread_join(thread, nullptr) == 0;
}

}  // namespace tallyfold
