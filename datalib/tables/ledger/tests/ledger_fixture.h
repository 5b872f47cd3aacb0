// A fresh company-year database with the running thread's objects of every
// table, the connection global pointing at it, and a recording message sink;
// plus small writers of chart, voucher and register rows.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "datalib/tables/ledger/ledger_tables.h"
#include "platform/rt/errors.h"
#include "platform/testing/testdb.h"

class LedgerTest : public dh::testing::DbTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Numbers of the messages shown so far, and the last one's text.
    std::vector<int> shown() const;
    std::string lastText() const;

    // One integer from a query on the test's own connection.
    long long scalar(const std::string& sql, const dh::db::Params& params = {});

    // Rows written through the file managers (the tables must be open).
    void addClass(const char* klasa);
    void addSynthetic(const char* sintetika, const char* naziv = "Konto");
    void addAnalytic(const char* sintetika, const char* analitika);
    void addCostCentre(const char* tm);
    void addVoucher(const char* vrsta, const char* dokument);
    // A posting line of class = first digit of the synthetic account.
    void addPosting(const char* vrsta, const char* dokument, const char* sintetika, const char* analitika,
                    const char* tm, const char* recno, double duguje, double potrazuje = 0);
    void addMailKind(int vrsta);
    void addParty(int sifra, const char* naziv = "Stranka");
    void addMail(int vrsta, int sifra, const char* delbr, const char* tm);

    dh::rt::RecordingMessageSink sink;
    std::unique_ptr<dh::rt::ScopedMessageSink> scoped;
};
