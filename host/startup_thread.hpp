#pragma once
#include <functional>

namespace tallyfold {

inline constexpr std::size_t startupThreadStack = 8u * 1024u * 1024u;

// Runs the work on a helper thread with an 8 MiB stack and waits for it.
// False when that thread cannot be created.
bool runOnStartupThread(const std::function<void()>& work);

}  // namespace tallyfold
