// The general-ledger tables: the chart of accounts and cost centres, ledger
// vouchers and postings, the ledger check and renumbering tables, the
// trial-balance and financial-statement work tables, the statutory forms of
// budget users, the statutory-book work tables, the entrepreneurs' book of
// income and expenditure, and the mail register with its letters.
//
// Every table is one struct (its record in field order and its keys) and has,
// per thread, its record object (NAL, GKP, ...) and its two managers
// (ACCESS_NALOZI, RELATE_NALOZI). Module libraries include this header only.
//
// What the managers add to the common table layer:
//   - ANALITIK, GKPROMET, Bilans and Posta check their code fields against
//     their code tables (message 18), also before every Insert and Update
//     through the file manager; ANALITIKAlias checks its fields in ANALITIK;
//   - B1, B3, Bilans, BS, BU, BABS, BPBS, BPIR, KIIF, NOVTOK and BUD5 open
//     with write access denied to others (OpenMode 0x22) unless the opener set
//     a mode of its own before the first use;
//   - the relations of the chart, the vouchers, the trial balances, MatAOP and
//     the mail register, with their restrict and cascade rules.
//
// Work tables take their SQL name from a name global (B1_DAT, STANJA_DAT ...)
// at every create, open and removal; the caller stores the name first, made
// with dh::datalib::WorkTableName() (datalib/runtime/globals.h) or
// BudgetFormName() below.
#pragma once
#include <string>
#include <string_view>

#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

// ===== Chart of accounts and cost centres =====

// Account classes: one digit "0" to "9".
struct KLASE : dh::db::Table {
    dh::db::Byte LASTUSER{this, "LASTUSER"};  // 0; read by nothing
    dh::db::Text KLASA{this, "KLASA", 2};     // the class digit
    dh::db::Text NAZIV{this, "NAZIV", 51};    // name of the class
    dh::db::Key BY_KLASA{this, "BY_KLASA", dh::db::KeyPrimary | dh::db::KeyNoCase, {&KLASA}};
    explicit KLASE(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(KLASE, KLA)

// Synthetic accounts: three digits with leading zeros, the first the class.
struct SINTETIK : dh::db::Table {
    dh::db::Byte LASTUSER{this, "LASTUSER"};       // 0; copied along with the row
    dh::db::Text SINTETIKA{this, "SINTETIKA", 4};  // the account, "001"
    dh::db::Text NAZIV{this, "NAZIV", 51};         // name of the account
    dh::db::Byte MODEL{this, "MODEL"};             // 1: the account keeps a sub-ledger
    dh::db::Key PO_SINT{this, "PO_SINT", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SINTETIKA}};
    explicit SINTETIK(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(SINTETIK, SIN)

// Analytic accounts: five digits within a synthetic account. The synthetic
// account must exist in SINTETIK (field 2 is checked).
struct ANALITIK : dh::db::Table {
    dh::db::Byte LASTUSER{this, "LASTUSER"};       // 1: main account of its synthetic account's sub-ledger
    dh::db::Text SINTETIKA{this, "SINTETIKA", 4};  // the synthetic account
    dh::db::Text ANALITIKA{this, "ANALITIKA", 6};  // the analytic account, "00015"
    dh::db::Text NAZIV{this, "NAZIV", 51};         // name of the account
    dh::db::Short AOP_BS{this, "AOP_BS"};          // position in the balance sheet (0 none)
    dh::db::Short AOP_BU{this, "AOP_BU"};          // position in the income statement
    dh::db::Short AOP_OR{this, "AOP_OR"};          // position in the statement OR
    dh::db::Short AOP_TG{this, "AOP_TG"};          // position in the statement TG
    dh::db::Short AOP_IPK{this, "AOP_IPK"};        // position in the statement IPK
    dh::db::Byte RB_PK1{this, "RB_PK1"};           // column of the PK-1 book
    dh::db::Short AOP{this, "AOP"};                // carried by the year opening only
    dh::db::Key PO_ANALITICI{this, "PO_ANALITICI", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SINTETIKA, &ANALITIKA}};
    explicit ANALITIK(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(ANALITIK, ANA)

// Cost centres: six digits, "000000" meaning none.
struct TRMESTA : dh::db::Table {
    dh::db::Text TM{this, "TM", 7};            // the cost centre
    dh::db::Text NAZIV{this, "NAZIV", 51};     // its name
    dh::db::Byte LASTUSER{this, "LASTUSER"};   // 0; read by nothing
    dh::db::Real DUGUJE{this, "DUGUJE"};       // 0; read by nothing
    dh::db::Real POTRAZUJE{this, "POTRAZUJE"}; // 0; read by nothing
    dh::db::Key PO_TM{this, "PO_TM", dh::db::KeyPrimary | dh::db::KeyNoCase, {&TM}};
    explicit TRMESTA(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(TRMESTA, TRM)

// Second views of the same server tables, with buffers of their own.
struct SINTETIKAlias : SINTETIK {
    SINTETIKAlias() : SINTETIK(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(SINTETIKAlias, SIN1)

struct TRMESTAAlias : TRMESTA {
    TRMESTAAlias() : TRMESTA(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(TRMESTAAlias, TRM1)

struct ANALITIKAlias : ANALITIK {
    ANALITIKAlias() : ANALITIK(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(ANALITIKAlias, ANA1)

// ===== Ledger vouchers and postings =====

// Voucher headers: one per document kind and number.
struct NALOZI : dh::db::Table {
    dh::db::Byte LASTUSER{this, "LASTUSER"};     // 0
    dh::db::Text VRSTA{this, "VRSTA", 4};        // document kind
    dh::db::Text DOKUMENT{this, "DOKUMENT", 7};  // document number within the kind
    dh::db::Long DATUM{this, "DATUM"};           // voucher date (day number)
    dh::db::Text OPIS{this, "OPIS", 26};         // description
    dh::db::Real DUGUJE{this, "DUGUJE"};         // debit total of the lines
    dh::db::Real POTRAZUJE{this, "POTRAZUJE"};   // credit total of the lines
    dh::db::Byte MODEL{this, "MODEL"};           // origin: 3 sales, 4 costing, 5 internal invoices, 9 bank, 0 others
    dh::db::Key PO_DOKUM{this, "PO_DOKUM", dh::db::KeyPrimary | dh::db::KeyNoCase, {&VRSTA, &DOKUMENT}};
    NALOZI() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(NALOZI, NAL)

// Posting lines. Fields 3, 4 and 7 (synthetic account, analytic account under
// it, cost centre) are checked against the chart.
struct GKPROMET : dh::db::Table {
    dh::db::Byte LASTUSER{this, "LASTUSER"};       // origin: 0 ordinary, 101 opening, 33 bank, 69 compensation
    dh::db::Text KLASA{this, "KLASA", 2};          // first character of SINTETIKA
    dh::db::Text SINTETIKA{this, "SINTETIKA", 4};  // synthetic account
    dh::db::Text ANALITIKA{this, "ANALITIKA", 6};  // analytic account
    dh::db::Text VRSTA{this, "VRSTA", 4};          // document kind of the voucher
    dh::db::Text DOKUMENT{this, "DOKUMENT", 7};    // document number of the voucher
    dh::db::Text TM{this, "TM", 7};                // cost centre, "000000" none
    dh::db::Text SINTPOG{this, "SINTPOG", 5};      // code copied from bank-statement lines
    dh::db::Long DATUM{this, "DATUM"};             // posting date
    dh::db::Byte MESEC{this, "MESEC"};             // month of DATUM
    dh::db::Byte SIMBOL{this, "SIMBOL"};           // 99 opening balance, 0 ordinary, ...
    dh::db::Text OPIS{this, "OPIS", 21};           // description
    dh::db::Real DUGUJE{this, "DUGUJE"};           // debit, dinars
    dh::db::Real POTRAZUJE{this, "POTRAZUJE"};     // credit, dinars
    dh::db::Text RECNO{this, "RECNO", 40};         // line identifier
    dh::db::Real DUGEUR{this, "DUGEUR"};           // debit, euro
    dh::db::Real POTEUR{this, "POTEUR"};           // credit, euro
    dh::db::Short IDPDV{this, "IDPDV"};            // VAT record type of the line, 0 none
    dh::db::Key PO_K_D_S{this, "PO_K_D_S", dh::db::KeyPrimary | dh::db::KeyNoCase,
                         {&KLASA, &SINTETIKA, &ANALITIKA, &MESEC, &DATUM, &SIMBOL, &RECNO}};
    dh::db::Key PO_DOKUM{this, "PO_DOKUM", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&VRSTA, &DOKUMENT, &DATUM, &RECNO}};
    dh::db::Key PO_DATUMU{this, "PO_DATUMU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&DATUM}};
    dh::db::Key PO_TM{this, "PO_TM", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&TM, &KLASA, &SINTETIKA, &ANALITIKA, &DATUM}};
    dh::db::Key PO_ANALITICI{this, "PO_ANALITICI", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&SINTETIKA, &ANALITIKA, &DATUM}};
    GKPROMET() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(GKPROMET, GKP)

// Control totals per voucher, rebuilt by the ledger integrity check.
struct KNALOG : dh::db::Table {
    dh::db::Byte LASTUSER{this, "LASTUSER"};
    dh::db::Text VRSTA{this, "VRSTA", 4};
    dh::db::Text DOKUMENT{this, "DOKUMENT", 7};
    dh::db::Long DATUM{this, "DATUM"};
    dh::db::Text OPIS{this, "OPIS", 26};
    dh::db::Real DUGUJE{this, "DUGUJE"};        // balance-sheet effect (classes 0 to 4)
    dh::db::Real POTRAZUJE{this, "POTRAZUJE"};  // income-statement effect (classes 5 and 6)
    dh::db::Key PO_DOKUM{this, "PO_DOKUM", dh::db::KeyPrimary | dh::db::KeyNoCase, {&VRSTA, &DOKUMENT}};
    KNALOG() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(KNALOG, KNA)

// Year-end closing rows: the first 15 fields of GKPROMET, one row per
// analytic account.
struct ZATVKART : dh::db::Table {
    dh::db::Byte LASTUSER{this, "LASTUSER"};
    dh::db::Text KLASA{this, "KLASA", 2};
    dh::db::Text SINTETIKA{this, "SINTETIKA", 4};
    dh::db::Text ANALITIKA{this, "ANALITIKA", 6};
    dh::db::Text VRSTA{this, "VRSTA", 4};
    dh::db::Text DOKUMENT{this, "DOKUMENT", 7};
    dh::db::Text TM{this, "TM", 7};
    dh::db::Text SINTPOG{this, "SINTPOG", 5};
    dh::db::Long DATUM{this, "DATUM"};
    dh::db::Byte MESEC{this, "MESEC"};
    dh::db::Byte SIMBOL{this, "SIMBOL"};
    dh::db::Text OPIS{this, "OPIS", 21};
    dh::db::Real DUGUJE{this, "DUGUJE"};
    dh::db::Real POTRAZUJE{this, "POTRAZUJE"};
    dh::db::Text RECNO{this, "RECNO", 40};
    dh::db::Key PO_KONTU{this, "PO_KONTU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SINTETIKA, &ANALITIKA}};
    ZATVKART() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(ZATVKART, ZAT)

// Voucher balances of the voucher status window (work table, STANJA_DAT).
struct NALFINSTANJE : dh::db::Table {
    dh::db::Text VRSTA{this, "VRSTA", 4};
    dh::db::Text DOKUMENT{this, "DOKUMENT", 7};
    dh::db::Long DATUM{this, "DATUM"};          // latest line date
    dh::db::Text OPIS{this, "OPIS", 26};        // the header's description
    dh::db::Real DUGUJE{this, "DUGUJE"};
    dh::db::Real POTRAZUJE{this, "POTRAZUJE"};
    dh::db::Real SALDO{this, "SALDO"};          // DUGUJE - POTRAZUJE
    dh::db::Real DUGEUR{this, "DUGEUR"};
    dh::db::Real POTEUR{this, "POTEUR"};
    dh::db::Real SALDOEUR{this, "SALDOEUR"};    // DUGEUR - POTEUR
    dh::db::Key PO_DOKUM{this, "PO_DOKUM", dh::db::KeyPrimary | dh::db::KeyNoCase, {&VRSTA, &DOKUMENT}};
    NALFINSTANJE() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(NALFINSTANJE, NALF)

// ===== Ledger check and account renumbering tables =====

// Entered-versus-posted differences per document (work table, KKNJIZ_DAT).
struct KKNJIZ : dh::db::Table {
    dh::db::Text SH{this, "SH", 4};           // warehouse or shop
    dh::db::Text VK{this, "VK", 2};           // posting kind
    dh::db::Text NALOG{this, "NALOG", 6};     // document number
    dh::db::Real UNETO{this, "UNETO"};        // value as entered
    dh::db::Real KNJIZENO{this, "KNJIZENO"};  // value as posted
    dh::db::Key PO_NALOGU{this, "PO_NALOGU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SH, &VK, &NALOG}};
    KKNJIZ() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(KKNJIZ, KKN)

// Planned account renumberings.
struct MENJAKON : dh::db::Table {
    dh::db::Short RB{this, "RB"};          // row number
    dh::db::Text SSIN{this, "SSIN", 4};    // old synthetic account
    dh::db::Text SANA{this, "SANA", 6};    // old analytic account
    dh::db::Text NSIN{this, "NSIN", 4};    // new synthetic account
    dh::db::Text NANA{this, "NANA", 6};    // new analytic account
    dh::db::Byte CEO{this, "CEO"};         // 1: the whole synthetic account
    dh::db::Byte GOTOVO{this, "GOTOVO"};   // 1: carried out
    dh::db::Key PO_RB{this, "PO_RB", dh::db::KeyPrimary | dh::db::KeyNoCase, {&RB}};
    MENJAKON() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(MENJAKON, MENK)

// A ledger-check work table (XGKCHK_DAT); filled by no procedure yet.
struct XGKCHK : dh::db::Table {
    dh::db::Text V{this, "V", 4};
    dh::db::Text BROJ{this, "BROJ", 7};
    dh::db::Text VRSTA{this, "VRSTA", 4};
    dh::db::Text DOKUMENT{this, "DOKUMENT", 7};
    dh::db::Text SHPRO{this, "SHPRO", 4};
    dh::db::Text SHMAG{this, "SHMAG", 4};
    dh::db::Long DATUM{this, "DATUM"};
    dh::db::Real FDUG{this, "FDUG"};
    dh::db::Real FPOT{this, "FPOT"};
    dh::db::Real RDUG{this, "RDUG"};
    dh::db::Real RPOT{this, "RPOT"};
    dh::db::Real DUGRAZLIKA{this, "DUGRAZLIKA"};  // debit difference
    dh::db::Real POTRAZLIKA{this, "POTRAZLIKA"};  // credit difference
    dh::db::Key PO_BROJU{this, "PO_BROJU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&V, &BROJ}};
    XGKCHK() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(XGKCHK, XGK)

// ===== Trial balance work tables =====
// Amount columns: PDUG, PPOT opening debit and credit (SIMBOL 99), DUGUJE,
// POTRAZUJE turnover, DSALDO, PSALDO debit or credit balance.

// By class (B1_DAT).
struct B1 : dh::db::Table {
    dh::db::Text KLASA{this, "KLASA", 2};
    dh::db::Text NAZIV{this, "NAZIV", 51};
    dh::db::Real PDUG{this, "PDUG"};
    dh::db::Real PPOT{this, "PPOT"};
    dh::db::Real DUGUJE{this, "DUGUJE"};
    dh::db::Real POTRAZUJE{this, "POTRAZUJE"};
    dh::db::Real DSALDO{this, "DSALDO"};
    dh::db::Real PSALDO{this, "PSALDO"};
    dh::db::Key PO_KONTU{this, "PO_KONTU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&KLASA}};
    B1() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(B1, B1)

// By synthetic account (B3_DAT).
struct B3 : dh::db::Table {
    dh::db::Text KLASA{this, "KLASA", 2};
    dh::db::Text K2{this, "K2", 3};               // first two digits of the synthetic account
    dh::db::Text SINTETIKA{this, "SINTETIKA", 4};
    dh::db::Text NAZIV{this, "NAZIV", 51};
    dh::db::Real PDUG{this, "PDUG"};
    dh::db::Real PPOT{this, "PPOT"};
    dh::db::Real DUGUJE{this, "DUGUJE"};
    dh::db::Real POTRAZUJE{this, "POTRAZUJE"};
    dh::db::Real DSALDO{this, "DSALDO"};
    dh::db::Real PSALDO{this, "PSALDO"};
    dh::db::Key PO_KONTU{this, "PO_KONTU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&KLASA, &K2, &SINTETIKA}};
    B3() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(B3, B3)

// By analytic account (BILANS_DAT). Field 3, the synthetic account, is
// checked against SINTETIK.
struct Bilans : dh::db::Table {
    dh::db::Text KLASA{this, "KLASA", 2};
    dh::db::Text K2{this, "K2", 3};
    dh::db::Text SINTETIKA{this, "SINTETIKA", 4};
    dh::db::Text K4{this, "K4", 5};               // synthetic account + first digit of the analytic
    dh::db::Text ANALITIKA{this, "ANALITIKA", 6};
    dh::db::Text NAZIV{this, "NAZIV", 51};
    dh::db::Real PDUG{this, "PDUG"};
    dh::db::Real PPOT{this, "PPOT"};
    dh::db::Real DUGUJE{this, "DUGUJE"};
    dh::db::Real POTRAZUJE{this, "POTRAZUJE"};
    dh::db::Real DSALDO{this, "DSALDO"};
    dh::db::Real PSALDO{this, "PSALDO"};
    dh::db::Key PO_KONTU{this, "PO_KONTU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&KLASA, &K2, &SINTETIKA, &K4, &ANALITIKA}};
    Bilans() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(Bilans, BIL)

// ===== Financial statement position tables =====

// Balance-sheet work table (BS_DAT).
struct BS : dh::db::Table {
    dh::db::Text GRUPA1{this, "GRUPA1", 16};        // account groups, first line
    dh::db::Text GRUPA2{this, "GRUPA2", 16};        // account groups, second line
    dh::db::Text POZICIJA1{this, "POZICIJA1", 46};  // caption, first line
    dh::db::Text POZICIJA2{this, "POZICIJA2", 46};  // caption continued or formula
    dh::db::Short AOP{this, "AOP"};                 // position number
    dh::db::Real TEKUCA{this, "TEKUCA"};            // current year
    dh::db::Real PRETHODNA{this, "PRETHODNA"};      // previous year
    dh::db::Real PRETHODNAPS{this, "PRETHODNAPS"};  // previous year's opening
    dh::db::Short AP{this, "AP"};                   // 0 assets, 1 liabilities
    dh::db::Short RB{this, "RB"};                   // row order
    dh::db::Short NAPOMENA{this, "NAPOMENA"};       // note number
    dh::db::Key SAMOAOP{this, "SAMOAOP", dh::db::KeyNoCase, {&AOP}};
    dh::db::Key PO_RB{this, "PO_RB", dh::db::KeyPrimary | dh::db::KeyNoCase, {&RB}};
    dh::db::Key PO_ARB{this, "PO_ARB", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&AP, &RB}};
    BS() : Table(def()) {
        SAMOAOP.setDescription("BS:SamoAOP");
        PO_RB.setDescription("BS:Po_RB");
    }
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(BS, BS)

// Income-statement work table (BU_DAT).
struct BU : dh::db::Table {
    dh::db::Text GRUPA1{this, "GRUPA1", 16};
    dh::db::Text GRUPA2{this, "GRUPA2", 16};
    dh::db::Text POZICIJA1{this, "POZICIJA1", 46};
    dh::db::Text POZICIJA2{this, "POZICIJA2", 46};
    dh::db::Short AOP{this, "AOP"};
    dh::db::Real TEKUCA{this, "TEKUCA"};
    dh::db::Real PRETHODNA{this, "PRETHODNA"};
    dh::db::Short AP{this, "AP"};
    dh::db::Short RB{this, "RB"};
    dh::db::Short NAPOMENA{this, "NAPOMENA"};
    dh::db::Key PO_RB{this, "PO_RB", dh::db::KeyPrimary | dh::db::KeyNoCase, {&RB}};
    dh::db::Key SAMOAOP{this, "SAMOAOP", dh::db::KeyNoCase, {&AOP}};
    dh::db::Key PO_ARB{this, "PO_ARB", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&AP, &RB}};
    BU() : Table(def()) { SAMOAOP.setDescription("BU:SamoAOP"); }
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(BU, BU)

// Statement work table TG (TG_DAT); filled by no procedure yet.
struct TG : dh::db::Table {
    dh::db::Text GRUPA1{this, "GRUPA1", 16};
    dh::db::Text GRUPA2{this, "GRUPA2", 16};
    dh::db::Text POZICIJA1{this, "POZICIJA1", 46};
    dh::db::Text POZICIJA2{this, "POZICIJA2", 46};
    dh::db::Short AOP{this, "AOP"};
    dh::db::Real TEKUCA{this, "TEKUCA"};
    dh::db::Real PRETHODNA{this, "PRETHODNA"};
    dh::db::Short AP{this, "AP"};
    dh::db::Short RB{this, "RB"};
    dh::db::Short NAPOMENA{this, "NAPOMENA"};
    dh::db::Key PO_RB{this, "PO_RB", dh::db::KeyPrimary | dh::db::KeyNoCase, {&RB}};
    dh::db::Key PO_ARB{this, "PO_ARB", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&AP, &RB}};
    TG() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(TG, TG)

// Statement work table OSREZ (OSREZ_DAT); filled by no procedure yet.
struct OSREZ : dh::db::Table {
    dh::db::Text GRUPA1{this, "GRUPA1", 16};
    dh::db::Text GRUPA2{this, "GRUPA2", 16};
    dh::db::Text POZICIJA1{this, "POZICIJA1", 46};
    dh::db::Text POZICIJA2{this, "POZICIJA2", 46};
    dh::db::Short AOP{this, "AOP"};
    dh::db::Real TEKUCA{this, "TEKUCA"};
    dh::db::Real PRETHODNA{this, "PRETHODNA"};
    dh::db::Short AP{this, "AP"};
    dh::db::Short RB{this, "RB"};
    dh::db::Short NAPOMENA{this, "NAPOMENA"};
    dh::db::Key PO_RB{this, "PO_RB", dh::db::KeyPrimary | dh::db::KeyNoCase, {&RB}};
    dh::db::Key PO_ARB{this, "PO_ARB", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&AP, &RB}};
    OSREZ() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(OSREZ, OSREZ)

// Kept position lists of the four statements.
struct BSSH : dh::db::Table {
    dh::db::Short RB{this, "RB"};
    dh::db::Short AOP{this, "AOP"};
    dh::db::Text GRUPA1{this, "GRUPA1", 16};
    dh::db::Text GRUPA2{this, "GRUPA2", 16};
    dh::db::Text POZICIJA1{this, "POZICIJA1", 46};
    dh::db::Text POZICIJA2{this, "POZICIJA2", 46};
    dh::db::Short NAPOMENA{this, "NAPOMENA"};
    dh::db::Real PRETHODNA{this, "PRETHODNA"};
    dh::db::Real PRETHODNAPS{this, "PRETHODNAPS"};
    dh::db::Key PO_RB{this, "PO_RB", dh::db::KeyPrimary | dh::db::KeyNoCase, {&RB}};
    BSSH() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(BSSH, BSSH)

// The position-list shape of BUSH, TGSH and OSREZSH: BSSH less PRETHODNAPS.
struct StatementPositionList : dh::db::Table {
    dh::db::Short RB{this, "RB"};
    dh::db::Short AOP{this, "AOP"};
    dh::db::Text GRUPA1{this, "GRUPA1", 16};
    dh::db::Text GRUPA2{this, "GRUPA2", 16};
    dh::db::Text POZICIJA1{this, "POZICIJA1", 46};
    dh::db::Text POZICIJA2{this, "POZICIJA2", 46};
    dh::db::Short NAPOMENA{this, "NAPOMENA"};
    dh::db::Real PRETHODNA{this, "PRETHODNA"};
    dh::db::Key PO_RB{this, "PO_RB", dh::db::KeyPrimary | dh::db::KeyNoCase, {&RB}};
    explicit StatementPositionList(const dh::db::TableInfo& d) : Table(d) {}
};

struct BUSH : StatementPositionList {
    BUSH() : StatementPositionList(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(BUSH, BUSH)

struct TGSH : StatementPositionList {
    TGSH() : StatementPositionList(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(TGSH, TGSH)

struct OSREZSH : StatementPositionList {
    OSREZSH() : StatementPositionList(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(OSREZSH, ORSH)

// Position fills: a local data file "FIN\POPUNJEN" with the caption as a
// memo beside the record. All three keys leave out rows whose key fields are
// all zero or blank.
struct POPUNJEN : dh::db::Table {
    dh::db::Byte LASTUSER{this, "LASTUSER"};
    dh::db::Byte SIFRA{this, "SIFRA"};               // code grouping the positions
    dh::db::FixedText FORMULA{this, "FORMULA", 30};  // the position's formula
    dh::db::FixedText KONTA{this, "KONTA", 60};      // the accounts of the position
    dh::db::Short AOP{this, "AOP"};                  // position number
    dh::db::Real PDUG{this, "PDUG"};
    dh::db::Real PPOT{this, "PPOT"};
    dh::db::Real PSALDO{this, "PSALDO"};
    dh::db::Real DUGUJE{this, "DUGUJE"};
    dh::db::Real POTRAZUJE{this, "POTRAZUJE"};
    dh::db::Real SALDO{this, "SALDO"};
    dh::db::BlobField POZICIJA{this, "POZICIJA"};    // memo: the caption, up to 145 characters
    dh::db::Key PO_KONTU{this, "PO_KONTU", dh::db::KeyDuplicates | dh::db::KeyNoCase | dh::db::KeyExcludeEmpty,
                         {&SIFRA, &KONTA}};
    dh::db::Key PO_AOP{this, "PO_AOP", dh::db::KeyNoCase | dh::db::KeyExcludeEmpty, {&SIFRA, &AOP}};
    dh::db::Key BY_AOP{this, "BY_AOP", dh::db::KeyNoCase | dh::db::KeyExcludeEmpty, {&AOP}};
    POPUNJEN() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(POPUNJEN, POP)

// Position texts by position number; parent of the VAT return's REKAOP rows.
struct MatAOP : dh::db::Table {
    dh::db::Short AOP{this, "AOP"};
    dh::db::Text OPIS{this, "OPIS", 51};
    dh::db::Key PO_AOP{this, "PO_AOP", dh::db::KeyPrimary | dh::db::KeyNoCase, {&AOP}};
    MatAOP() : Table(def()) { PO_AOP.setDescription("MAT:Po_aop"); }
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(MatAOP, MAT)

// ===== Budget-user statutory forms =====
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

// ===== Statutory-book work tables =====

// VAT invoice books (KIR_DAT, always "#zzz_kpr"). One row per VAT record;
// K7 to K19 are the book's numbered columns.
struct KIR : dh::db::Table {
    dh::db::Long RB{this, "RB"};                   // 1 in every row
    dh::db::Long DATUMK{this, "DATUMK"};           // posting date of the record
    dh::db::Long DATUMI{this, "DATUMI"};           // date of the invoice
    dh::db::Text BROJRAC{this, "BROJRAC", 31};     // invoice number
    dh::db::Long DATUMP{this, "DATUMP"};           // payment date
    dh::db::Text DOBAVLJAC{this, "DOBAVLJAC", 31}; // partner's name
    dh::db::Text PIB{this, "PIB", 21};             // partner's tax number
    dh::db::Text DOKUMENT{this, "DOKUMENT", 10};   // document key of the record
    dh::db::Text OPIS{this, "OPIS", 21};
    dh::db::Short TIP{this, "TIP"};                // VAT record type
    dh::db::Real IZNOS{this, "IZNOS"};
    dh::db::Real OSNOVA1{this, "OSNOVA1"};         // base, special rate
    dh::db::Real OSNOVA2{this, "OSNOVA2"};         // base, general rate
    dh::db::Real PDV1{this, "PDV1"};               // VAT, special rate
    dh::db::Real PDV2{this, "PDV2"};               // VAT, general rate
    dh::db::Real K7{this, "K7"};
    dh::db::Real K8{this, "K8"};
    dh::db::Real K9{this, "K9"};
    dh::db::Real K10{this, "K10"};
    dh::db::Real K11{this, "K11"};
    dh::db::Real K12{this, "K12"};
    dh::db::Real K13{this, "K13"};
    dh::db::Real K14{this, "K14"};
    dh::db::Real K15{this, "K15"};
    dh::db::Real K16{this, "K16"};
    dh::db::Real K17{this, "K17"};
    dh::db::Real K18{this, "K18"};
    dh::db::Real K19{this, "K19"};
    dh::db::Text IZVOREPP{this, "IZVOREPP", 31};               // source code of the electronic VAT record
    dh::db::Text KLASIFIKATOREPP{this, "KLASIFIKATOREPP", 6};  // its classifier
    // The book's order. Every row carries RB 1 and a document may have VAT
    // records of several types on one date, so the key keeps such rows
    // together instead of refusing all but the first.
    dh::db::Key PO_RB{this, "PO_RB", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&RB, &DATUMI, &DOKUMENT}};
    KIR() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(KIR, KI)

// Wholesale turnover book (KEPO_DAT): one row per goods document.
struct KEPO : dh::db::Table {
    dh::db::Long DATUM{this, "DATUM"};
    dh::db::Text DOKUMENT{this, "DOKUMENT", 10};   // warehouse, kind, number
    dh::db::Text RACUN{this, "RACUN", 11};         // invoice number of the VAT record
    dh::db::Text KOMITENT{this, "KOMITENT", 21};   // partner
    dh::db::Real ZADUZENJE{this, "ZADUZENJE"};     // charge
    dh::db::Real RAZDUZENJE{this, "RAZDUZENJE"};   // discharge
    dh::db::Text OPIS{this, "OPIS", 31};
    dh::db::Text RECNO{this, "RECNO", 40};         // identifier made by the server
    dh::db::Key PO_DATUMU{this, "PO_DATUMU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&DATUM, &RECNO}};
    KEPO() : Table(def()) { PO_DATUMU.setDescription("KEP:Po_Datumu"); }
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(KEPO, KEP)

// A shop's trade book (TKNJIGA_DAT), numbered 1, 2, 3 in date order.
struct TKnjiga : dh::db::Table {
    dh::db::Long RB{this, "RB"};
    dh::db::Long DATUM{this, "DATUM"};
    dh::db::Text OPIS{this, "OPIS", 101};
    dh::db::Real ZADUZENJE{this, "ZADUZENJE"};      // retail value brought in
    dh::db::Real RAZDUZENJE{this, "RAZDUZENJE"};    // amount realised
    dh::db::Long DATUMUPLATE{this, "DATUMUPLATE"};  // date of a payment
    dh::db::Real IZNOSUPLATE{this, "IZNOSUPLATE"};  // amount of a payment
    dh::db::Key PO_RB{this, "PO_RB", dh::db::KeyPrimary | dh::db::KeyNoCase, {&RB}};
    dh::db::Key PO_DATUMU{this, "PO_DATUMU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&DATUM, &RB}};
    TKnjiga() : Table(def()) {
        PO_RB.setDescription("TKN:Po_RB");
        PO_DATUMU.setDescription("TKN:Po_Datumu");
    }
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(TKnjiga, TKN)

// Staging table of the trade book (TTKNJIGA_DAT): RB is a base by origin
// (100000 turnover, 200000 to 260000 ledger payments, 300000 sub-ledger
// payments) plus the running number.
struct TTKnjiga : dh::db::Table {
    dh::db::Long RB{this, "RB"};
    dh::db::Long DATUM{this, "DATUM"};
    dh::db::Text OPIS{this, "OPIS", 101};
    dh::db::Real ZADUZENJE{this, "ZADUZENJE"};
    dh::db::Real RAZDUZENJE{this, "RAZDUZENJE"};
    dh::db::Long DATUMUPLATE{this, "DATUMUPLATE"};
    dh::db::Real IZNOSUPLATE{this, "IZNOSUPLATE"};
    dh::db::Text MAGACIN{this, "MAGACIN", 4};        // shop document: warehouse or shop
    dh::db::Text VRSTAKNJIZ{this, "VRSTAKNJIZ", 2};  // its kind
    dh::db::Text BROJ{this, "BROJ", 6};              // its number
    dh::db::Key PO_RB{this, "PO_RB", dh::db::KeyPrimary | dh::db::KeyNoCase, {&RB}};
    dh::db::Key PO_DATUMU{this, "PO_DATUMU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&DATUM, &RB}};
    TTKnjiga() : Table(def()) {
        PO_RB.setDescription("TTK:Po_RB");
        PO_DATUMU.setDescription("TTK:Po_Datumu");
    }
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(TTKnjiga, TTK)

// The book of decisions.
struct Odluke : dh::db::Table {
    dh::db::Text ODLUKA{this, "ODLUKA", 4096};           // title and text
    dh::db::Short RB{this, "RB"};                        // entry number
    dh::db::Text NAZIVORGANA{this, "NAZIVORGANA", 31};   // body that adopted it
    dh::db::Long DATUMODLUKE{this, "DATUMODLUKE"};       // date of adoption
    dh::db::Text ZAVODNIBROJ{this, "ZAVODNIBROJ", 26};   // filing number
    dh::db::Long DATUMPOCETKA{this, "DATUMPOCETKA"};     // applies from
    dh::db::Key PO_RB{this, "PO_RB", dh::db::KeyPrimary | dh::db::KeyNoCase, {&RB}};
    Odluke() : Table(def()) { PO_RB.setDescription("ODL:Po_RB"); }
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(Odluke, ODL)

// ===== Entrepreneurs' income and expense book =====

// The book (form PK-1); amounts are exact decimals with 2 places.
struct Poslov : dh::db::Table {
    dh::db::Short RB{this, "RB"};
    dh::db::Text NALOG{this, "NALOG", 20};
    dh::db::Long DATUM{this, "DATUM"};
    dh::db::Text OPIS{this, "OPIS", 21};
    dh::db::DecimalField PRODROBE2{this, "PRODROBE2", 6, 2};                  // 4A
    dh::db::DecimalField PRODROBE1{this, "PRODROBE1", 6, 2};                  // 4B
    dh::db::DecimalField PRODROBE0{this, "PRODROBE0", 6, 2};                  // 5
    dh::db::DecimalField PRODUSLUGA7{this, "PRODUSLUGA7", 6, 2};              // 6a
    dh::db::DecimalField PRODUSLUGA0{this, "PRODUSLUGA0", 6, 2};              // 6b
    dh::db::DecimalField OSTALIPRIHODI{this, "OSTALIPRIHODI", 6, 2};          // 7
    dh::db::DecimalField PRIHOD{this, "PRIHOD", 6, 2};                        // 8
    dh::db::DecimalField PDV_OBRACUNATI{this, "PDV_OBRACUNATI", 6, 2};        // 9
    dh::db::DecimalField PDV_PRETHODNI{this, "PDV_PRETHODNI", 6, 2};          // 10
    dh::db::DecimalField PDV_UPLACEN{this, "PDV_UPLACEN", 6, 2};              // 11
    dh::db::DecimalField NABAVNAVREDNOST{this, "NABAVNAVREDNOST", 6, 2};      // 12
    dh::db::DecimalField VREDNOSTPROIZVODA{this, "VREDNOSTPROIZVODA", 6, 2};  // 13
    dh::db::DecimalField RUC{this, "RUC", 6, 2};                              // 14
    dh::db::DecimalField OBRACUNATPDV{this, "OBRACUNATPDV", 6, 2};            // 15
    dh::db::DecimalField PRODAJNAVREDNOST{this, "PRODAJNAVREDNOST", 6, 2};    // 16
    dh::db::DecimalField TROSKOVIZARADA{this, "TROSKOVIZARADA", 6, 2};        // 17
    dh::db::DecimalField TROSKOVIUSLUGA{this, "TROSKOVIUSLUGA", 6, 2};        // 18
    dh::db::DecimalField FINANSIJSKIRASHODI{this, "FINANSIJSKIRASHODI", 6, 2};// 19
    dh::db::DecimalField RASHODI{this, "RASHODI", 6, 2};                      // 20
    dh::db::DecimalField UPLATA{this, "UPLATA", 6, 2};                        // 21
    dh::db::DecimalField ISPLATA{this, "ISPLATA", 6, 2};                      // 22
    dh::db::Byte TIP{this, "TIP"};                                            // the form's "K" mark
    dh::db::Key PORB{this, "PORB", dh::db::KeyPrimary | dh::db::KeyNoCase, {&RB}};
    dh::db::Key PODATUMU{this, "PODATUMU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&DATUM}};
    Poslov() : Table(def()) {
        PORB.setDescription("PK1:PoRB");
        PODATUMU.setDescription("PK1:PoDatumu");
    }
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(Poslov, PK1)

// The taxpayer whose book it is.
struct Firma : dh::db::Table {
    dh::db::Long ID{this, "ID"};
    dh::db::Text OBVEZNIK{this, "OBVEZNIK", 30};
    dh::db::Text MESTO{this, "MESTO", 30};
    dh::db::Text OPSTINA{this, "OPSTINA", 30};
    dh::db::Text SHOBVEZ{this, "SHOBVEZ", 20};
    dh::db::Text DELATNOST{this, "DELATNOST", 20};
    dh::db::FixedText OBRPOREZA{this, "OBRPOREZA", 11};
    dh::db::Key POID{this, "POID", dh::db::KeyPrimary | dh::db::KeyNoCase, {&ID}};
    Firma() : Table(def()) { POID.setDescription("FIR:PoId"); }
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(Firma, FIR)

// ===== Mail register and letters =====

// Kinds of mail: one book of the register each.
struct VPoste : dh::db::Table {
    dh::db::Short VRSTA{this, "VRSTA"};
    dh::db::Text NAZIV{this, "NAZIV", 31};
    dh::db::Byte TRAJNO{this, "TRAJNO"};  // 1: valid for several business years
    dh::db::Key PO_VRSTI{this, "PO_VRSTI", dh::db::KeyPrimary | dh::db::KeyNoCase, {&VRSTA}};
    dh::db::Key PO_NAZIVU{this, "PO_NAZIVU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&NAZIV}};
    VPoste() : Table(def()) {
        PO_VRSTI.setDescription("VPO:Po_Vrsti");
        PO_NAZIVU.setDescription("VPO:Po_Nazivu");
    }
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(VPoste, VPO)

// Senders and addressees of the register and of letters.
struct PStranke : dh::db::Table {
    dh::db::Long SIFRA{this, "SIFRA"};
    dh::db::Text NAZIV{this, "NAZIV", 31};
    dh::db::Text ADRESA{this, "ADRESA", 31};
    dh::db::Text MESTO{this, "MESTO", 31};
    dh::db::Text PTT{this, "PTT", 6};
    dh::db::Text KONTAKT{this, "KONTAKT", 31};
    dh::db::Text TELEFON{this, "TELEFON", 21};
    dh::db::Key PO_SIFRI{this, "PO_SIFRI", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SIFRA}};
    dh::db::Key PO_NAZIVU{this, "PO_NAZIVU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&NAZIV}};
    dh::db::Key PO_MESTU{this, "PO_MESTU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&MESTO, &NAZIV}};
    PStranke() : Table(def()) {
        PO_SIFRI.setDescription("PST:Po_Sifri");
        PO_NAZIVU.setDescription("PST:Po_Nazivu");
        PO_MESTU.setDescription("PST:Po_Mestu");
    }
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(PStranke, PST)

// The mail register. Fields 1 (kind) and 3 (party) are checked against
// VPoste and PStranke; 0 means none.
struct Posta : dh::db::Table {
    dh::db::Short VRSTA{this, "VRSTA"};                  // kind (book)
    dh::db::Long DATUM{this, "DATUM"};
    dh::db::Long SIFRA{this, "SIFRA"};                   // party, 0 none
    dh::db::Text OPIS{this, "OPIS", 31};
    dh::db::Text DELBR{this, "DELBR", 40};               // filing number, unique in the register
    dh::db::Text TM{this, "TM", 7};                      // cost centre
    dh::db::Text REGISTRATOR{this, "REGISTRATOR", 20};   // binder
    dh::db::Text NAPOMENA{this, "NAPOMENA", 30};
    dh::db::Text DATOTEKA{this, "DATOTEKA", 100};        // path of an attached file
    dh::db::Key PO_DELBR{this, "PO_DELBR", dh::db::KeyPrimary | dh::db::KeyNoCase, {&DELBR}};
    dh::db::Key PO_VRSTI{this, "PO_VRSTI", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&VRSTA, &DATUM, &SIFRA, &DELBR}};
    dh::db::Key PO_SIFRI{this, "PO_SIFRI", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&SIFRA, &DATUM, &DELBR}};
    Posta() : Table(def()) {
        PO_VRSTI.setDescription("POS:Po_Vrsti");
        PO_SIFRI.setDescription("POS:Po_Sifri");
    }
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(Posta, POS)

// Letters as rich-text documents, with placeholders for a party's data.
struct Pisma : dh::db::Table {
    dh::db::Text TEKST{this, "TEKST", 7990};
    dh::db::Short ID{this, "ID"};
    dh::db::Text NAZIV{this, "NAZIV", 31};
    dh::db::Key PO_ID{this, "PO_ID", dh::db::KeyPrimary | dh::db::KeyNoCase, {&ID}};
    dh::db::Key PO_NAZIVU{this, "PO_NAZIVU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&NAZIV}};
    Pisma() : Table(def()) {
        PO_ID.setDescription("PIS:Po_Id");
        PO_NAZIVU.setDescription("PIS:Po_Nazivu");
    }
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(Pisma, PIS)

// Letters prepared for print: copies of Pisma rows.
struct TPisma : dh::db::Table {
    dh::db::Text TEKST{this, "TEKST", 7990};
    dh::db::Short ID{this, "ID"};
    dh::db::Text NAZIV{this, "NAZIV", 31};
    dh::db::Key PO_ID{this, "PO_ID", dh::db::KeyPrimary | dh::db::KeyNoCase, {&ID}};
    dh::db::Key PO_NAZIVU{this, "PO_NAZIVU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&NAZIV}};
    TPisma() : Table(def()) {
        PO_ID.setDescription("TPI:Po_Id");
        PO_NAZIVU.setDescription("TPI:Po_Nazivu");
    }
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(TPisma, TPI)

// Places with four amounts; used by no procedure yet.
struct MESTA : dh::db::Table {
    dh::db::Text MESTO{this, "MESTO", 5};
    dh::db::Text NAZIV{this, "NAZIV", 41};
    dh::db::Real IZNOS{this, "IZNOS"};
    dh::db::Real IZNOS_A{this, "IZNOS_A"};
    dh::db::Real IZNOS_RN{this, "IZNOS_RN"};
    dh::db::Real IZNOS_RO{this, "IZNOS_RO"};
    dh::db::Byte LASTUSER{this, "LASTUSER"};
    dh::db::Key BY_MESTO{this, "BY_MESTO", dh::db::KeyPrimary | dh::db::KeyNoCase, {&MESTO}};
    MESTA() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(MESTA, MES)

// Numbered long text lines (LET_TMP_DAT); used by no procedure yet.
struct LET_TMP : dh::db::Table {
    dh::db::Text TEKST{this, "TEKST", 8192};
    dh::db::Long REDBR{this, "REDBR"};
    dh::db::Key PO_REDBR{this, "PO_REDBR", dh::db::KeyPrimary | dh::db::KeyNoCase, {&REDBR}};
    LET_TMP() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(LET_TMP, LETTMP)

// ===== Work-table names =====
namespace dh::ledger {

// The name of a computed budget form: "TMP", the form's letter, the number
// in four digits and ".TPS" ("TMPY0042.TPS"). number: 1 to 9999.
std::string BudgetFormName(char letter, int number);
// The same with a random number from 1 to 9999.
std::string RandomBudgetFormName(char letter);

}  // namespace dh::ledger
