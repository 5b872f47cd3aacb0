// What the Qt tests share: one application on the offscreen platform, an
// event loop that runs until a condition holds, and a command's output.
#pragma once
#include <functional>
#include <string>

namespace dh::gui::testing {

// One application for the whole test program, on the offscreen platform
// unless the environment chose another.
void ensureApp();
// Runs the event loop until cond holds; false after timeoutMs, so that a
// hung test fails instead of blocking the suite.
bool waitFor(const std::function<bool()>& cond, int timeoutMs = 10000);
// What a shell command writes to its standard output.
std::string run(const std::string& command);

}  // namespace dh::gui::testing
