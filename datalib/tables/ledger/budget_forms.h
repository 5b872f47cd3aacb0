// General ledger tables: budget-user statutory forms.
// Also the names of computed budget forms.
//
// One struct per table (its record in field order and its keys) and, per
// thread, its record object and its two managers (datalib/tables/ledger/
// ledger_tables.h says what the managers add in general).
//
// BABS, BPBS, BPIR, KIIF, NOVTOK and BUD5 open with write access denied to
// others (OpenMode 0x22) unless the opener set a mode of its own before the
// first use.
#pragma once
#include <string>
#include <string_view>

#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

// A form row: position mark OP, account code BROJKONTA (six digits read as a
// prefix of the ledger account), two caption lines, then the amounts. Keys
// PO_OP (unique) and PO_KONTU, registered as "<prefix>:Po_OP" and
// "<prefix>:Po_Kontu". A kept table and its work twin share one shape.

// Caption width W+1: 46 (45 characters) or 51 (50 characters).
template <int W>
struct BudgetFormRow : dh::db::Table {
    dh::db::Text OP{this, "OP", 6};
    dh::db::Text BROJKONTA{this, "BROJKONTA", 7};
    dh::db::Text POZICIJA1{this, "POZICIJA1", W};
    dh::db::Text POZICIJA2{this, "POZICIJA2", W};
    explicit BudgetFormRow(const dh::db::TableInfo& d) : Table(d) {}
};

// Assets of form 1: previous year, gross, value adjustment, net.
struct BudgetAssetsRow : BudgetFormRow<46> {
    dh::db::Real PRETHODNA{this, "PRETHODNA"};
    dh::db::Real BRUTO{this, "BRUTO"};
    dh::db::Real ISPRAVKA{this, "ISPRAVKA"};
    dh::db::Real NETO{this, "NETO"};
    dh::db::Key PO_OP{this, "PO_OP", dh::db::KeyPrimary | dh::db::KeyNoCase, {&OP}};
    dh::db::Key PO_KONTU{this, "PO_KONTU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&BROJKONTA}};
    explicit BudgetAssetsRow(const dh::db::TableInfo& d);
};

// Two amount columns: previous year and current year.
template <int W>
struct BudgetTwoColumnRow : BudgetFormRow<W> {
    dh::db::Real PRETHODNA{this, "PRETHODNA"};
    dh::db::Real TEKUCA{this, "TEKUCA"};
    dh::db::Key PO_OP{this, "PO_OP", dh::db::KeyPrimary | dh::db::KeyNoCase, {&this->OP}};
    dh::db::Key PO_KONTU{this, "PO_KONTU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&this->BROJKONTA}};
    explicit BudgetTwoColumnRow(const dh::db::TableInfo& d) : BudgetFormRow<W>(d) {
        PO_OP.setDescription(d.prefix + ":Po_OP");
        PO_KONTU.setDescription(d.prefix + ":Po_Kontu");
    }
};

// Budget execution (form 5): plan, realised total and the six sources of funds.
struct BudgetExecutionRow : BudgetFormRow<51> {
    dh::db::Real PLAN{this, "PLAN"};
    dh::db::Real UKUPNO{this, "UKUPNO"};        // sum of the six sources
    dh::db::Real REPUBLIKA{this, "REPUBLIKA"};  // SIMBOL 6 and every symbol outside 7..11
    dh::db::Real POKRAJINA{this, "POKRAJINA"};  // SIMBOL 7
    dh::db::Real OPSTINA{this, "OPSTINA"};      // SIMBOL 8
    dh::db::Real OOSO{this, "OOSO"};            // SIMBOL 9
    dh::db::Real DONACIJA{this, "DONACIJA"};    // SIMBOL 10
    dh::db::Real OSTALO{this, "OSTALO"};        // SIMBOL 11
    dh::db::Key PO_OP{this, "PO_OP", dh::db::KeyPrimary | dh::db::KeyNoCase, {&OP}};
    dh::db::Key PO_KONTU{this, "PO_KONTU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&BROJKONTA}};
    explicit BudgetExecutionRow(const dh::db::TableInfo& d);
};

// Form 1, assets: kept (BBSA) and computed (BABS_DAT).
struct BBSA : BudgetAssetsRow {
    BBSA() : BudgetAssetsRow(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(BBSA, BBSA)
struct BABS : BudgetAssetsRow {
    BABS() : BudgetAssetsRow(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(BABS, BAB)

// Form 1, liabilities: kept (BBSP) and computed (BPBS_DAT).
struct BBSP : BudgetTwoColumnRow<46> {
    BBSP() : BudgetTwoColumnRow(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(BBSP, BBSP)
struct BPBS : BudgetTwoColumnRow<46> {
    BPBS() : BudgetTwoColumnRow(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(BPBS, BPB)

// Form 2, revenue and expenditure: kept (BPR) and computed (BPIR_DAT).
struct BPR : BudgetTwoColumnRow<51> {
    BPR() : BudgetTwoColumnRow(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(BPR, BPR)
struct BPIR : BudgetTwoColumnRow<51> {
    BPIR() : BudgetTwoColumnRow(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(BPIR, BPI)

// Form 3, capital expenditure and financing: kept (BKI) and computed (KIIF_DAT).
struct BKI : BudgetTwoColumnRow<51> {
    BKI() : BudgetTwoColumnRow(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(BKI, BKI)
struct KIIF : BudgetTwoColumnRow<51> {
    KIIF() : BudgetTwoColumnRow(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(KIIF, KII)

// Form 4, cash flows: kept (BNT) and computed (NOVTOK_DAT).
struct BNT : BudgetTwoColumnRow<51> {
    BNT() : BudgetTwoColumnRow(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(BNT, BNT)
struct NOVTOK : BudgetTwoColumnRow<51> {
    NOVTOK() : BudgetTwoColumnRow(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(NOVTOK, NOV)

// Form 5, budget execution: kept (BIB) and computed (BUD5_DAT).
struct BIB : BudgetExecutionRow {
    BIB() : BudgetExecutionRow(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(BIB, BIB)
struct BUD5 : BudgetExecutionRow {
    BUD5() : BudgetExecutionRow(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(BUD5, BUD)

// Planned revenue per form-5 position, in thousands of dinars.
struct Plan : dh::db::Table {
    dh::db::Text OP{this, "OP", 6};
    dh::db::Real IZNOS{this, "IZNOS"};
    dh::db::Key PO_OP{this, "PO_OP", dh::db::KeyPrimary | dh::db::KeyNoCase, {&OP}};
    Plan() : Table(def()) { PO_OP.setDescription("PLA:Po_OP"); }
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(Plan, PLA)

namespace dh::ledger {

// The name of a computed budget form: "TMP", the form's letter, the number
// in four digits and ".TPS" ("TMPY0042.TPS"). number: 1 to 9999.
std::string BudgetFormName(char letter, int number);
// The same with a random number from 1 to 9999.
std::string RandomBudgetFormName(char letter);

}  // namespace dh::ledger
