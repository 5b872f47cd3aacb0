// A fresh company-year database with the running thread's objects of every
// table, the connection global pointing at it, and a recording message sink;
// plus small writers of account, record-type and VAT-record rows.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "datalib/tables/vat/vat_tables.h"
#include "platform/rt/errors.h"
#include "platform/testing/testdb.h"

class VatTest : public dh::testing::DbTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Numbers of the messages shown so far, and the last one's text.
    std::vector<int> shown() const;
    std::string lastText() const;

    // One integer from a query on the test's own connection (-1: no row).
    long long scalar(const std::string& sql, const dh::db::Params& params = {});

    // Rows written through the file managers (the tables must be open).
    void addSynthetic(const char* sintetika);
    void addType(int tip, const char* sintvpp1 = "", const char* naziv = "Vrsta");
    void addRecord(int tip, int datum, const char* dokument);

    dh::rt::RecordingMessageSink sink;
    std::unique_ptr<dh::rt::ScopedMessageSink> scoped;
};
