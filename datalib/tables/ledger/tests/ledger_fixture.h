// The tables test (platform/testing/tables_test.h) plus small writers of chart, voucher and register rows.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "datalib/tables/ledger/ledger_tables.h"
#include "platform/rt/errors.h"
#include "platform/testing/tables_test.h"

class LedgerTest : public dh::testing::TablesTest {
protected:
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
};
