// A test base for the VAT library's prints. See print_capture.h.
#include "modules/vat/tests/print_capture.h"

#include "datalib/runtime/globals.h"
#include "platform/testing/fixture_support.h"

void VatPrintTest::SetUp() {
    DbTest::SetUp();
    dh::testing::useTestCompany(owner);
    RAD_GOD = 2025;
    ZDATUM = 0;
    driver.onFailure([](const std::string& what) { ADD_FAILURE() << what; });
}
