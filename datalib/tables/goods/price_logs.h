// The dated price-list copies RCENBAK and the two price-change logs
// YCENELOG and YNCENLOG.
//
// RCENBAK: one row per warehouse, article and copy date with the article's
// name and its three prices as they stood that day; a copy of a warehouse for
// a day is the set of rows with that SIFRAMAG and DATUM.
// YCENELOG: one row per price change of an article in a warehouse ("M") or a
// shop ("P"), with the user, the time, the old and new price, the kind of
// change and the document behind it. YNCENLOG has the same layout and is
// written by nothing. None of the three takes part in a relation.
#pragma once
#include <string>

#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

struct RCENBAK : dh::db::Table {
    dh::db::Text SIFRAMAG{this, "SIFRAMAG", 4};    // warehouse code, three digits
    dh::db::Text ARTIKAL{this, "ARTIKAL", 8};      // article code
    dh::db::Text NAZIV{this, "NAZIV", 41};         // article name on the copy date
    dh::db::Real CENAVELIKO{this, "CENAVELIKO"};   // wholesale price
    dh::db::Real CENAMALO{this, "CENAMALO"};       // retail price
    dh::db::Real CENAEUR{this, "CENAEUR"};         // euro price
    dh::db::Long DATUM{this, "DATUM"};             // copy date (day number)
    dh::db::Byte STATUS{this, "STATUS"};           // 0 as copied
    dh::db::Key PO_ARTIKLU{this, "PO_ARTIKLU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SIFRAMAG, &ARTIKAL, &DATUM}};
    dh::db::Key PO_DATUMU{this, "PO_DATUMU", dh::db::KeyNoCase, {&DATUM, &SIFRAMAG, &ARTIKAL}};
    RCENBAK() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(RCENBAK, RCEB)

// The price-change log row; YNCENLOG repeats it under a prefix of its own.
struct YCENELOG : dh::db::Table {
    dh::db::Text USERNAME{this, "USERNAME", 36};  // logged-in user, trailing blanks removed
    dh::db::Text VREME{this, "VREME", 21};        // "yyyy/mm/dd hh:mm:ss"
    dh::db::Text MP{this, "MP", 4};               // warehouse or shop code
    dh::db::Text ARTIKAL{this, "ARTIKAL", 8};     // article code
    dh::db::Real STARACENA{this, "STARACENA"};    // price before; 0 for a new article
    dh::db::Real NOVACENA{this, "NOVACENA"};      // price after
    dh::db::Text OPIS{this, "OPIS", 26};          // "PROMENA CENE", "NOVI ARTIKAL", "NIVELACIJA"
    dh::db::Text TIP{this, "TIP", 2};             // "M" warehouse price, "P" shop price
    dh::db::Text NALOG{this, "NALOG", 10};        // "CENOVNIK" or the document's key
    dh::db::Text RECNO{this, "RECNO", 40};        // keeps rows of one second apart
    dh::db::Key PO_ARTIKLU{this, "PO_ARTIKLU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&MP, &ARTIKAL, &VREME, &RECNO}};
    explicit YCENELOG(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(YCENELOG, YCE)

struct YNCENLOG : YCENELOG {
    YNCENLOG() : YCENELOG(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(YNCENLOG, YNC)

namespace dh::goods {

// The time of a log row: "yyyy/mm/dd hh:mm:ss" for the day number and
// centiseconds since midnight.
std::string PriceLogTime(long day, long clock);
// The row discriminator of a log row: the user (trailing blanks removed),
// the day as five digits, the clock as seven and `random` (1..999) as three.
std::string PriceLogRecno(const std::string& user, long day, long clock, int random);

// What one price change of an article says.
struct PriceChange {
    std::string mp;          // warehouse or shop code
    std::string artikal;     // article code
    double oldPrice = 0;     // 0 for a new article
    double newPrice = 0;
    std::string opis;        // "PROMENA CENE", "NOVI ARTIKAL", "NIVELACIJA"
    std::string tip;         // "M" or "P"
    std::string nalog;       // "CENOVNIK" or the document's key
};
// Appends the change to YCENELOG under the logged-in user (GLO:NAME) and the
// time now, through the YCE buffer of the calling thread (the table is opened
// for the call when it is not open). Returns the insert's level (0 done).
int LogPriceChange(const PriceChange& change);

}  // namespace dh::goods
