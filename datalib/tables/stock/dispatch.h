// The dispatch-note books KOTPREM, the dispatch notes NOTP with their lines
// OTPSTAV, and the goods returns NVRA with their lines VRASTAV. Book 99
// holds goods receipts and book 98 reservations in the same tables.
//
// A book with notes, a note with lines and a return with lines can be
// neither deleted nor given another book or number. A note numbers within
// its book, a return across all warehouses. The notes check their
// warehouse, partner, receiver (PRIMIO), worker (RADNICI) and book; the
// lines their article in the line's own warehouse; a blank text or a 0
// code passes.
#pragma once
#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

// Books of dispatch notes.
struct KOTPREM : dh::db::Table {
    dh::db::Short KNJIGA{this, "KNJIGA"};             // book number, 1 to 99
    dh::db::Text NAZIVKNJIGE{this, "NAZIVKNJIGE", 31};
    dh::db::Text LOGOFILE{this, "LOGOFILE", 51};      // logo printed on the book's notes
    dh::db::Text MESTO{this, "MESTO", 31};
    dh::db::Text ADRESA{this, "ADRESA", 31};
    dh::db::Text TELEFON{this, "TELEFON", 31};
    dh::db::Key PO_KNJIZI{this, "PO_KNJIZI", dh::db::KeyPrimary | dh::db::KeyNoCase, {&KNJIGA}};
    dh::db::Key PO_NAZIVU{this, "PO_NAZIVU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&NAZIVKNJIGE}};
    explicit KOTPREM(const dh::db::TableInfo& d = def()) : Table(d) {
        PO_KNJIZI.setDescription("KOT:Po_Knjizi");
        PO_NAZIVU.setDescription("KOT:Po_Nazivu");
    }
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(KOTPREM, KOT)

// Dispatch-note headers (and those of receipts and reservations).
struct NOTP : dh::db::Table {
    dh::db::Text SIFRAMAG{this, "SIFRAMAG", 4};       // MAGACINI
    dh::db::Long BROJ{this, "BROJ"};                  // number within the book
    dh::db::Long DATUM{this, "DATUM"};
    dh::db::Text ANALITIKA{this, "ANALITIKA", 6};     // customer (NAZIVI)
    dh::db::Text OPIS{this, "OPIS", 31};
    dh::db::Text VOZILO{this, "VOZILO", 31};
    dh::db::Real RABAT{this, "RABAT"};                // default discount of new lines
    dh::db::Text SACENOM{this, "SACENOM", 3};         // "Da"/"Ne": prices printed
    dh::db::Text MALOVELIKO{this, "MALOVELIKO", 12};  // "Veleprodaja" or "Maloprodaja"
    dh::db::Text IME{this, "IME", 31};                // receiver (PRIMIO)
    dh::db::Short SHRAD{this, "SHRAD"};               // worker (RADNICI)
    dh::db::Short KNJIGA{this, "KNJIGA"};             // book (KOTPREM)
    dh::db::Text SIFRAMAGP{this, "SIFRAMAGP", 4};     // warehouse of the crop article charged
    dh::db::Text ARTIKALP{this, "ARTIKALP", 8};       // crop article charged
    dh::db::Byte ZAD{this, "ZAD"};                    // 1: delivery charged by crop
    dh::db::Long DATUMF{this, "DATUMF"};              // date of the taking document, 0 open
    dh::db::Text BROJF{this, "BROJF", 6};             // number of the invoice that took it
    dh::db::Short SHPOSEBAN{this, "SHPOSEBAN"};       // special price list kind, 0 none
    dh::db::Text PREVOZNIK{this, "PREVOZNIK", 6};     // carrier partner, "99999" own transport
    dh::db::Text VOZAC{this, "VOZAC", 31};
    dh::db::Text DRZAVA_I{this, "DRZAVA_I", 31};      // unloading country, place, address
    dh::db::Text MESTO_I{this, "MESTO_I", 31};
    dh::db::Text ADRESA_I{this, "ADRESA_I", 31};
    dh::db::Text NAPOMENA{this, "NAPOMENA", 256};
    dh::db::Key PO_BROJU{this, "PO_BROJU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&KNJIGA, &BROJ}};
    dh::db::Key PO_ANALITICI{this, "PO_ANALITICI", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&ANALITIKA, &BROJ}};
    explicit NOTP(const dh::db::TableInfo& d = def()) : Table(d) {
        PO_BROJU.setDescription("NOTP:Po_Broju");
        PO_ANALITICI.setDescription("NOTP:Po_Analitici");
    }
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(NOTP, NOTP)

// Dispatch-note lines.
struct OTPSTAV : dh::db::Table {
    dh::db::Long BROJ{this, "BROJ"};
    dh::db::Long DATUM{this, "DATUM"};                // the note's date
    dh::db::Text ANALITIKA{this, "ANALITIKA", 6};     // the note's partner
    dh::db::Text SIFRAMAG{this, "SIFRAMAG", 4};
    dh::db::Text ARTIKAL{this, "ARTIKAL", 8};         // ARTIKLI in SIFRAMAG
    dh::db::Real KOLICINA{this, "KOLICINA"};
    dh::db::Real CENA{this, "CENA"};
    dh::db::Real RABAT{this, "RABAT"};
    dh::db::Text BARCODE{this, "BARCODE", 14};
    dh::db::Short KNJIGA{this, "KNJIGA"};
    dh::db::Text RECNO{this, "RECNO", 40};            // line identifier within the note
    dh::db::Real CENAEUR{this, "CENAEUR"};
    dh::db::Key PO_BROJU{this, "PO_BROJU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&KNJIGA, &BROJ, &RECNO}};
    dh::db::Key PO_ARTIKLU{this, "PO_ARTIKLU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&SIFRAMAG, &ARTIKAL, &DATUM}};
    dh::db::Key PO_ANALITICI{this, "PO_ANALITICI", dh::db::KeyDuplicates | dh::db::KeyNoCase,
                             {&ANALITIKA, &SIFRAMAG, &ARTIKAL, &DATUM}};
    explicit OTPSTAV(const dh::db::TableInfo& d = def()) : Table(d) {
        PO_BROJU.setDescription("OTPS:Po_Broju");
        PO_ARTIKLU.setDescription("OTPS:Po_Artiklu");
        PO_ANALITICI.setDescription("OTPS:Po_Analitici");
    }
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(OTPSTAV, OTPS)

// Goods-return headers; one number sequence over all warehouses.
struct NVRA : dh::db::Table {
    dh::db::Text SIFRAMAG{this, "SIFRAMAG", 4};
    dh::db::Long BROJ{this, "BROJ"};
    dh::db::Long DATUM{this, "DATUM"};
    dh::db::Text ANALITIKA{this, "ANALITIKA", 6};
    dh::db::Text OPIS{this, "OPIS", 31};
    dh::db::Text VOZILO{this, "VOZILO", 11};
    dh::db::Key PO_BROJU{this, "PO_BROJU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&BROJ}};
    dh::db::Key PO_ANALITICI{this, "PO_ANALITICI", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&ANALITIKA, &BROJ}};
    explicit NVRA(const dh::db::TableInfo& d = def()) : Table(d) {
        PO_BROJU.setDescription("NVR:Po_Broju");
        PO_ANALITICI.setDescription("NVR:Po_Analitici");
    }
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(NVRA, NVR)

// Goods-return lines.
struct VRASTAV : dh::db::Table {
    dh::db::Long BROJ{this, "BROJ"};
    dh::db::Long DATUM{this, "DATUM"};
    dh::db::Text ANALITIKA{this, "ANALITIKA", 6};
    dh::db::Text SIFRAMAG{this, "SIFRAMAG", 4};
    dh::db::Text ARTIKAL{this, "ARTIKAL", 8};
    dh::db::Real KOLICINA{this, "KOLICINA"};
    dh::db::Real CENA{this, "CENA"};
    dh::db::Real RABAT{this, "RABAT"};
    dh::db::Text RECNO{this, "RECNO", 40};
    dh::db::Key PO_BROJU{this, "PO_BROJU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&BROJ, &RECNO}};
    dh::db::Key PO_ARTIKLU{this, "PO_ARTIKLU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&SIFRAMAG, &ARTIKAL, &DATUM}};
    dh::db::Key PO_ANALITICI{this, "PO_ANALITICI", dh::db::KeyDuplicates | dh::db::KeyNoCase,
                             {&ANALITIKA, &SIFRAMAG, &ARTIKAL, &DATUM}};
    explicit VRASTAV(const dh::db::TableInfo& d = def()) : Table(d) {
        PO_BROJU.setDescription("VRA:Po_Broju");
        PO_ARTIKLU.setDescription("VRA:Po_Artiklu");
        PO_ANALITICI.setDescription("VRA:Po_Analitici");
    }
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(VRASTAV, VRA)
