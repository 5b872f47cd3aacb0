// The change log YLOG (one row per save, line change, posting or
// electronic-invoice send of a business document) and the start log
// YUSERLOG (one row per login to the weighbridge desk program).
//
// Both only grow: writers add rows and never change them, apart from the
// one mark of a refused start. Time texts have the fixed form
// "YYYY/MM/DD HH:MM:SS" with leading zeros, so they sort in time order.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

struct YLOG : dh::db::Table {
    dh::db::Text USERNAME{this, "USERNAME", 36};          // login name (GLO:NAME)
    dh::db::Text COMPUTERNAME{this, "COMPUTERNAME", 36};  // Windows user "-" computer (GLO:COMPUTERNAME)
    dh::db::Text IP{this, "IP", 33};                      // always empty
    dh::db::Text VREME{this, "VREME", 21};                // "YYYY/MM/DD HH:MM:SS"
    dh::db::Text NALOG{this, "NALOG", 11};                // key of the document ("M010F00123")
    dh::db::Byte VRSTA{this, "VRSTA"};                    // action code (YlogAction)
    dh::db::Key PO_NALOGU{this, "PO_NALOGU", dh::db::KeyPrimary | dh::db::KeyNoCase,
                          {&NALOG, &VREME, &USERNAME, &COMPUTERNAME}};
    // Keys are registered in declaration order: by document, by time, by user.
    dh::db::Key PO_VREMENU{this, "PO_VREMENU", dh::db::KeyDuplicates | dh::db::KeyNoCase,
                           {&VREME, &USERNAME, &NALOG}};
    dh::db::Key PO_USERU{this, "PO_USERU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&USERNAME, &VREME, &NALOG}};
    YLOG() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(YLOG, YLO)

struct YUSERLOG : dh::db::Table {
    dh::db::Text USERNAME{this, "USERNAME", 36};          // login name (GLO:NAME)
    dh::db::Text IP{this, "IP", 33};                      // always empty
    dh::db::Text VREME{this, "VREME", 21};                // local time of the start; "YYYY/MM/DD ! HH:MM:SS" when refused
    dh::db::Text COMPUTERNAME{this, "COMPUTERNAME", 36};  // Windows user "-" computer
    dh::db::Text RECNO{this, "RECNO", 40};                // tag of the start (StartLogTag)
    dh::db::Key PO_USERNAME{this, "PO_USERNAME", dh::db::KeyPrimary | dh::db::KeyNoCase,
                            {&USERNAME, &VREME, &RECNO}};
    YUSERLOG() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(YUSERLOG, YUS)

namespace dh::datalib {

// Action codes of YLO:VRSTA. 1 to 3 are the request a document form was
// opened with.
enum YlogAction : uint8_t {
    YlogNew = 1,        // "Novi zapis"
    YlogChange = 2,     // "Izmena zapisa"
    YlogDelete = 3,     // "Brisanje zapisa"
    YlogEInvoice = 4,   // "Slanje eRacun"
    YlogLines = 8,      // "Promena stavki"
    YlogPosting = 9,    // "KNJIŽENJE"
};

// The words under which the change-log list shows an action code ("" for a
// code that is none of them).
std::string YlogActionText(int code);

// "YYYY/MM/DD" of a day number; "YYYY/MM/DD HH:MM:SS" of a day and a clock
// value; with `mark`, " ! " stands between date and time instead of " ".
std::string LogDate(int32_t day);
std::string LogTime(int32_t day, int32_t clock, bool mark = false);

// A document key of the change log: the prefix of the document kind and the
// document's own key fields run together ("M", "010", "F", "00123" give
// "M010F00123"). Each part is taken without trailing blanks.
std::string YlogDocumentKey(std::string_view prefix, std::string_view warehouse, std::string_view kind,
                            std::string_view number);

// Adds one change-log row for document key `nalog` and action `code`, with
// the user and workstation of GLO:NAME and GLO:COMPUTERNAME and the local
// time given (now by default). The outcome is returned but writers ignore
// it: a row that cannot be added is simply missing. Opens and closes YLOG
// itself; the running thread must own its table objects.
int WriteYLOG(std::string_view nalog, int code, int32_t day = 0, int32_t clock = 0);

// What the weighbridge desk program knows when it logs a start.
struct StartLogEntry {
    int32_t serverDate = 0;    // the server's date; 0 when it could not be read
    std::string version;       // program version (VERZIJA)
    std::string windowsUser;   // the Windows user name
    std::string computerName;  // the computer name
    bool administrator = false;
    int32_t localDate = 0;     // 0: today
    int32_t localClock = 0;    // 0: now
};

// The tag of a start: the server's date ("YYYY/MM/DD"), "VG_", the version
// without trailing blanks, "_", the local date as 5 digits and the local
// clock as 7 digits.
std::string StartLogTag(const StartLogEntry& e);

// Writes the start-log row of a login (GLO:NAME as the user) and puts the
// workstation ("user-computer") into GLO:COMPUTERNAME. When the server's date
// was read, differs from the local date and the user is not an
// administrator, the row is marked (" ! " in YUS:VREME), the user hears a
// beep and sees "Podesite datum na vašem računaru! " and the server's date,
// and the answer is false: the program must not open. Otherwise true.
bool WriteYUSERLOG(const StartLogEntry& e);

}  // namespace dh::datalib
