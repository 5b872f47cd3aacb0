// Summed goods quantities for one list or print: the day card ADAN (an
// article's movements per day, named by ASTANJAX_DAT), the permanent day
// totals KARTDAN, and the work tables Rekap (dispatched, returned or
// reserved quantities per partner and article, named by REKAP_DAT) and
// Rekap1 (per article, named by REKAP1_DAT).
#pragma once
#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

// An article's movements summed per day.
struct ADAN : dh::db::Table {
    dh::db::Long DATUM{this, "DATUM"};
    dh::db::Real ULAZ{this, "ULAZ"};
    dh::db::Real IZLAZ{this, "IZLAZ"};
    dh::db::Real STANJE{this, "STANJE"};   // ULAZ - IZLAZ of the day, not running
    dh::db::Real DUG{this, "DUG"};
    dh::db::Real POT{this, "POT"};
    dh::db::Real SALDO{this, "SALDO"};     // DUG - POT of the day
    dh::db::Key PO_DATUMU{this, "PO_DATUMU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&DATUM}};
    explicit ADAN(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(ADAN, ADA)

// Day totals per warehouse or shop and article.
struct KARTDAN : dh::db::Table {
    dh::db::Text MAGPRO{this, "MAGPRO", 4};  // warehouse or shop
    dh::db::Text ARTIKAL{this, "ARTIKAL", 8};
    dh::db::Long DATUM{this, "DATUM"};
    dh::db::Real ULAZ{this, "ULAZ"};
    dh::db::Real IZLAZ{this, "IZLAZ"};
    dh::db::Real DUG{this, "DUG"};
    dh::db::Real POT{this, "POT"};
    dh::db::Key PO_DATUMU{this, "PO_DATUMU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&MAGPRO, &ARTIKAL, &DATUM}};
    explicit KARTDAN(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(KARTDAN, KARD)

// Quantities per partner and article: one row per partner, warehouse and
// article.
struct Rekap : dh::db::Table {
    dh::db::Text SIFRAMAG{this, "SIFRAMAG", 4};
    dh::db::Text ARTIKAL{this, "ARTIKAL", 8};
    dh::db::Text ANALITIKA{this, "ANALITIKA", 6};  // partner
    dh::db::Real KOLICINA{this, "KOLICINA"};
    dh::db::Key PO_ANALITICI{this, "PO_ANALITICI", dh::db::KeyPrimary | dh::db::KeyNoCase, {&ANALITIKA, &SIFRAMAG, &ARTIKAL}};
    dh::db::Key PO_ARTIKLU{this, "PO_ARTIKLU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&SIFRAMAG, &ARTIKAL}};
    explicit Rekap(const dh::db::TableInfo& d = def()) : Table(d) {
        PO_ANALITICI.setDescription("REKO:Po_Analitici");
        PO_ARTIKLU.setDescription("REKO:Po_Artiklu");
    }
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(Rekap, REKO)

// Quantities per warehouse and article.
struct Rekap1 : dh::db::Table {
    dh::db::Text SIFRAMAG{this, "SIFRAMAG", 4};
    dh::db::Text ARTIKAL{this, "ARTIKAL", 8};
    dh::db::Real KOLICINA{this, "KOLICINA"};
    dh::db::Key PO_ARTIKLU{this, "PO_ARTIKLU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SIFRAMAG, &ARTIKAL}};
    explicit Rekap1(const dh::db::TableInfo& d = def()) : Table(d) { PO_ARTIKLU.setDescription("REK1:Po_Artiklu"); }
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(Rekap1, REK1)
