// The per-user work tables of open items and cards: the open items of
// partner accounts (OSTAVKE), the same with euro amounts (OSTAVKED), a
// partner card in euros at the daily rate (SKDEVPR), the compensation
// proposal between two accounts (KOMPENZ) and a table of the proposal's
// shape that nothing fills (ROZ).
//
// Like the balance work tables (balance_work.h) each takes its SQL name from
// its name global, read at every open, create and removal. An item is the
// entries of one account and partner with one kind of link and link; it is
// open while its debit and credit totals differ.
#pragma once
#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

// The fields an open item has in both OSTAVKE and OSTAVKED, in record order.
struct OpenItemFields : dh::db::Table {
    dh::db::Byte LASTUSER{this, "LASTUSER"};       // 1
    dh::db::Text SINTETIKA{this, "SINTETIKA", 4};  // sub-ledger account
    dh::db::Text ANALITIKA{this, "ANALITIKA", 6};  // partner code
    dh::db::Text NALOG{this, "NALOG", 7};          // "O"
    dh::db::Text VRSTAVEZE{this, "VRSTAVEZE", 2};  // kind of link
    dh::db::Text VEZA{this, "VEZA", 10};           // link: document number in 2-6, warehouse in 7-9
    dh::db::Long DATUM{this, "DATUM"};             // earliest entry
    dh::db::Long VALUTA{this, "VALUTA"};           // due date
    dh::db::Byte SIMBOL{this, "SIMBOL"};           // 0
    dh::db::Text OPIS{this, "OPIS", 16};           // document number "/" warehouse, or a description
    dh::db::Text DUGPOT{this, "DUGPOT", 2};        // "X"
    dh::db::Real IZNOS{this, "IZNOS"};             // 0
    dh::db::Real IZNOS_R{this, "IZNOS_R"};         // invoice amount: credit for "4" accounts, debit otherwise
    dh::db::Byte STATUS{this, "STATUS"};           // 0
    dh::db::Long KASNI{this, "KASNI"};             // 1 while the item stands in a compensation
    dh::db::Real DUGUJE{this, "DUGUJE"};           // debit total of the item
    dh::db::Real POTRAZUJE{this, "POTRAZUJE"};     // credit total of the item

protected:
    explicit OpenItemFields(const dh::db::TableInfo& d) : Table(d) {}
};

// One item of a partner account.
struct OSTAVKE : OpenItemFields {
    dh::db::Text BRRACUNA{this, "BRRACUNA", 21};   // invoice number
    dh::db::Key PO_VEZI{this, "PO_VEZI", dh::db::KeyPrimary | dh::db::KeyNoCase,
                        {&SINTETIKA, &ANALITIKA, &VRSTAVEZE, &VEZA}};
    dh::db::Key PO_VALUTI{this, "PO_VALUTI", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&VALUTA, &SINTETIKA, &ANALITIKA}};
    dh::db::Key PO_ANALITICI{this, "PO_ANALITICI", dh::db::KeyDuplicates | dh::db::KeyNoCase,
                             {&SINTETIKA, &ANALITIKA, &DATUM, &VRSTAVEZE, &VEZA}};
    OSTAVKE() : OpenItemFields(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(OSTAVKE, OST)

// One item with its euro amounts: the open-item fields, then the euro totals.
struct OSTAVKED : OpenItemFields {
    dh::db::Real DUGEUR{this, "DUGEUR"};           // euro debit total
    dh::db::Real POTEUR{this, "POTEUR"};           // euro credit total
    dh::db::Real IZNOSEUR{this, "IZNOSEUR"};       // 0
    dh::db::Real IZNOS_REUR{this, "IZNOS_REUR"};   // invoice amount in euros
    dh::db::Text BRRACUNA{this, "BRRACUNA", 21};
    dh::db::Key PO_VEZI{this, "PO_VEZI", dh::db::KeyPrimary | dh::db::KeyNoCase,
                        {&SINTETIKA, &ANALITIKA, &VRSTAVEZE, &VEZA}};
    dh::db::Key PO_VALUTI{this, "PO_VALUTI", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&VALUTA, &SINTETIKA, &ANALITIKA}};
    dh::db::Key PO_ANALITICI{this, "PO_ANALITICI", dh::db::KeyDuplicates | dh::db::KeyNoCase,
                             {&SINTETIKA, &ANALITIKA, &DATUM, &VRSTAVEZE, &VEZA}};
    OSTAVKED() : OpenItemFields(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(OSTAVKED, OSTD)

// One partner entry converted to euros at the rate of its date.
struct SKDEVPR : dh::db::Table {
    dh::db::Byte LASTUSER{this, "LASTUSER"};
    dh::db::Text SINTETIKA{this, "SINTETIKA", 4};
    dh::db::Text ANALITIKA{this, "ANALITIKA", 6};
    dh::db::Text NALOG{this, "NALOG", 7};
    dh::db::Text VRSTAVEZE{this, "VRSTAVEZE", 2};
    dh::db::Text VEZA{this, "VEZA", 10};
    dh::db::Long DATUM{this, "DATUM"};
    dh::db::Long VALUTA{this, "VALUTA"};
    dh::db::Byte SIMBOL{this, "SIMBOL"};
    dh::db::Text TM{this, "TM", 7};
    dh::db::Text OPIS{this, "OPIS", 16};
    dh::db::Text DUGPOT{this, "DUGPOT", 2};
    dh::db::Real IZNOS{this, "IZNOS"};
    dh::db::Text RECNO{this, "RECNO", 40};          // a new identifier per row
    dh::db::Real DUGUJE{this, "DUGUJE"};            // dinars
    dh::db::Real POTRAZUJE{this, "POTRAZUJE"};
    dh::db::Real DEVDUG{this, "DEVDUG"};            // dinars divided by the day's rate
    dh::db::Real DEVPOT{this, "DEVPOT"};
    dh::db::Real IZNOS_KURSA{this, "IZNOS_KURSA"};  // the euro rate of the entry date
    dh::db::Key PO_KONTU_GR{this, "PO_KONTU_GR", dh::db::KeyPrimary | dh::db::KeyNoCase,
                            {&SINTETIKA, &ANALITIKA, &DATUM, &DUGPOT, &RECNO}};
    dh::db::Key PO_VEZI{this, "PO_VEZI", dh::db::KeyDuplicates | dh::db::KeyNoCase,
                        {&SINTETIKA, &ANALITIKA, &VRSTAVEZE, &VEZA}};
    dh::db::Key PO_DATUMU{this, "PO_DATUMU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&DATUM}};
    dh::db::Key PO_ANALITICI{this, "PO_ANALITICI", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&ANALITIKA}};
    SKDEVPR() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(SKDEVPR, SKD)

// A partner's balances on two accounts and what remains once they are set
// off against each other.
struct KOMPENZ : dh::db::Table {
    dh::db::Text ANALITIKA{this, "ANALITIKA", 6};
    dh::db::Text NAZIV1{this, "NAZIV1", 31};
    dh::db::Real DUGUJE{this, "DUGUJE"};        // first account
    dh::db::Real POTRAZUJE{this, "POTRAZUJE"};
    dh::db::Real SALDO{this, "SALDO"};
    dh::db::Real DUG{this, "DUG"};              // second account
    dh::db::Real POT{this, "POT"};
    dh::db::Real SAL{this, "SAL"};
    dh::db::Real PREBIJENO{this, "PREBIJENO"};  // SALDO plus SAL
    dh::db::Key PO_ANALITICI{this, "PO_ANALITICI", dh::db::KeyPrimary | dh::db::KeyNoCase, {&ANALITIKA}};
    dh::db::Key PO_NAZIVU{this, "PO_NAZIVU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&NAZIV1}};
    KOMPENZ() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(KOMPENZ, KOM)

// The shape of KOMPENZ with two sides O and Z; defined, never filled.
struct ROZ : dh::db::Table {
    dh::db::Text ANALITIKA{this, "ANALITIKA", 6};
    dh::db::Text NAZIV1{this, "NAZIV1", 31};
    dh::db::Real DUG_O{this, "DUG_O"};
    dh::db::Real POT_O{this, "POT_O"};
    dh::db::Real SAL_O{this, "SAL_O"};
    dh::db::Real DUG_Z{this, "DUG_Z"};
    dh::db::Real POT_Z{this, "POT_Z"};
    dh::db::Real SAL_Z{this, "SAL_Z"};
    dh::db::Real PREBIJENO{this, "PREBIJENO"};
    dh::db::Key PO_ANALITICI{this, "PO_ANALITICI", dh::db::KeyPrimary | dh::db::KeyNoCase, {&ANALITIKA}};
    dh::db::Key PO_NAZIVU{this, "PO_NAZIVU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&NAZIV1}};
    ROZ() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(ROZ, ROZ)
