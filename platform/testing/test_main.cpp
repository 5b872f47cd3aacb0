// The main of every test program: runs the tests on the engine that
// DH_TEST_ENGINE chooses and removes the test databases afterwards.
#include <gtest/gtest.h>

#include "platform/testing/testdb.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const int rc = RUN_ALL_TESTS();
    dh::testing::cleanupTestDatabases();
    return rc;
}
