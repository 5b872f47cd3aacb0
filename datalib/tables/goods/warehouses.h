// The warehouses MAGACINI and their second definition ZMAG: one row per
// warehouse with its name, stock account, costing basis, the ledger accounts
// its documents post to and its logo.
//
// Warehouse codes are three digits: codes from "0" up to below "099" are
// warehouses, "099" is the article catalogue (its logo is the company's), "1"
// and the last two characters of a shop's code is that shop's row.
//
// MAGACINI checks field 3 (SINTETIKA) in SINTETIK and field 6 (OPSTINA) in
// OPSTINE; a blank passes, a missing code fails with message 18 naming the
// table. A warehouse with articles can be neither deleted nor renumbered.
// ZMAG holds a second warehouse row beside the MAGACINI buffer: a table of
// its own to the managers, with no checks and no rules of its own.
#pragma once
#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

struct MAGACINI : dh::db::Table {
    dh::db::Byte LASTUSER{this, "LASTUSER"};            // status byte
    dh::db::Text SIFRA{this, "SIFRA", 4};               // warehouse code, three digits ("MAGACIN:")
    dh::db::Text SINTETIKA{this, "SINTETIKA", 4};       // stock synthetic account (SINTETIK)
    dh::db::Text ANALITIKA{this, "ANALITIKA", 6};       // stock analytic account, five digits
    dh::db::Text NAZIV{this, "NAZIV", 31};              // warehouse name
    dh::db::Text OPSTINA{this, "OPSTINA", 3};           // municipality code (OPSTINE)
    dh::db::Text VRSTACENA{this, "VRSTACENA", 9};       // costing basis: "Stvarne", "Prose~ne", "Planske", "FIFO"
    dh::db::Text SINRAB{this, "SINRAB", 4};             // "Rabat"
    dh::db::Text SUBSINRAB{this, "SUBSINRAB", 2};       // first character of its analytic account
    dh::db::Text SINRUCA{this, "SINRUCA", 4};           // "Razlika u ceni (RUC)"
    dh::db::Text SUBSINRUCA{this, "SUBSINRUCA", 2};
    dh::db::Text SINUSLUGA{this, "SINUSLUGA", 4};       // "Prihodi od usluga"
    dh::db::Text SUBSINUSL{this, "SUBSINUSL", 2};
    dh::db::Text SINEXTTR{this, "SINEXTTR", 4};         // "Eksterni troskovi"
    dh::db::Text SUBSINEXT{this, "SUBSINEXT", 2};
    dh::db::Text SININTTR{this, "SININTTR", 4};         // "Troškovi nabavke materijala"
    dh::db::Text SUBSININT{this, "SUBSININT", 2};
    dh::db::Text SINODOB{this, "SINODOB", 4};           // "Obaveze za carinu i poreze"
    dh::db::Text SINPRIHODA{this, "SINPRIHODA", 4};     // "Prihodi od prodaje"
    dh::db::Text SUBSINPRI{this, "SUBSINPRI", 2};
    dh::db::Text SINPRIM{this, "SINPRIM", 4};           // "Primljeni avansi"
    dh::db::Text SUBSINPRIM{this, "SUBSINPRIM", 2};
    dh::db::Text SINNAB{this, "SINNAB", 4};             // "Nabavna vrednost"
    dh::db::Text SUBSINNAB{this, "SUBSINNAB", 2};
    dh::db::Text SINNABM{this, "SINNABM", 4};           // "Aktivna vremenska razgranicenja"
    dh::db::Text SUBSINNABM{this, "SUBSINNABM", 2};
    dh::db::Text SINPOG{this, "SINPOG", 4};             // "Dati avansi"
    dh::db::Text SININO{this, "SININO", 4};             // "Prihodi od prodaje na ino tržištu"
    dh::db::Text SUBSININO{this, "SUBSININO", 2};
    dh::db::Text SINULKAV{this, "SINULKAV", 4};         // "PDV dati avansi"
    dh::db::Text LOGOFILE{this, "LOGOFILE", 51};        // path of the logo picture file
    dh::db::BlobField LOGO{this, "LOGO"};               // the logo picture
    dh::db::Key PO_SIFRI{this, "PO_SIFRI", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SIFRA}};
    explicit MAGACINI(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(MAGACINI, MAG)

// A second warehouse row beside the MAGACINI buffer, over the same table.
struct ZMAG : MAGACINI {
    ZMAG() : MAGACINI(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(ZMAG, ZMA)
