// The tables test (platform/testing/tables_test.h) plus small writers of
// account, record-type and VAT-record rows.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "datalib/tables/vat/vat_tables.h"
#include "platform/rt/errors.h"
#include "platform/testing/tables_test.h"

class VatTest : public dh::testing::TablesTest {
protected:
    // Rows written through the file managers (the tables must be open).
    void addSynthetic(const char* sintetika);
    void addType(int tip, const char* sintvpp1 = "", const char* naziv = "Vrsta");
    void addRecord(int tip, int datum, const char* dokument);
};
