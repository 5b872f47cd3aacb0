// The goods library's tests run with the libraries loaded and the thread
// hooks in place, in a temporary folder of their own.
#include <gtest/gtest.h>

#include "platform/testing/library_environment.h"

namespace {

[[maybe_unused]] ::testing::Environment* const g_env =
    ::testing::AddGlobalTestEnvironment(new dh::testing::LibraryEnvironment("dh_gds"));

}  // namespace
