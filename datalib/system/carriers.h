// The SQL result carriers AINC, TSQLVAR and RESULTSET, and the protocol by
// which procedures get values computed by SQL text back through them
// (document numbers, counts, last prices, the server's clock ...).
//
// A carrier is a table of generic columns whose SQL name the procedure puts
// into its name global (AINC_DAT, TSQLVAR_DAT) before it creates and opens it.
// A statement sent through the carrier's file manager either returns its
// row directly (read with Next: the carrier table itself is not touched) or
// writes tagged rows into the carrier (read back by tag). Values from users
// or records travel as bound parameters, never pasted into the text.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

// The numbering and counting carrier.
struct AINC : dh::db::Table {
    dh::db::FixedText REC_ID{this, "REC_ID", 20};  // tag of the row
    dh::db::FixedText R_STR{this, "R_STR", 5};     // text result: the next number as text
    dh::db::Long R_LONG{this, "R_LONG"};           // numeric result: next number or a count
    dh::db::Short R_SHORT{this, "R_SHORT"};        // spare; statements write 0
    dh::db::Key PO_RECID{this, "PO_RECID", dh::db::KeyPrimary | dh::db::KeyNoCase, {&REC_ID}};
    AINC() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(AINC, A)

// The single-row value carrier.
struct TSQLVAR : dh::db::Table {
    dh::db::Text REC_ID{this, "REC_ID", 21};  // tag of the row ('X', '1', '2' ...)
    dh::db::Text R_STR{this, "R_STR", 255};   // text result
    dh::db::Long R_LONG{this, "R_LONG"};      // integer result (a day number ...)
    dh::db::Short R_SHORT{this, "R_SHORT"};   // small integer result (a yes/no flag ...)
    dh::db::Real R_REAL{this, "R_REAL"};      // amount or quantity result
    dh::db::Key PO_RECID{this, "PO_RECID", dh::db::KeyPrimary | dh::db::KeyNoCase, {&REC_ID}};
    TSQLVAR() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(TSQLVAR, T)

// A ten-column text carrier; defined for completeness, used by nothing.
struct RESULTSET : dh::db::Table {
    dh::db::Text C1{this, "C1", 101};
    dh::db::Text C2{this, "C2", 101};
    dh::db::Text C3{this, "C3", 101};
    dh::db::Text C4{this, "C4", 101};
    dh::db::Text C5{this, "C5", 101};
    dh::db::Text C6{this, "C6", 101};
    dh::db::Text C7{this, "C7", 101};
    dh::db::Text C8{this, "C8", 101};
    dh::db::Text C9{this, "C9", 101};
    dh::db::Text C10{this, "C10", 101};
    RESULTSET() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(RESULTSET, R)

namespace dh::datalib {

// The shared AINC name: one permanent table for all users of a database
// (the weighbridge uses "zzz_ainc_odv").
inline constexpr const char* kAincShared = "zzz_ainc";

// A one-use AINC name: "zzz_ainc_" (or "zzz_ainck_" when k), the purpose
// word, "_", today's day number (5 digits), "_", the clock (7 digits), "_"
// and a random number 1..999 (3 digits): "zzz_ainc_otp_81234_4523100_017".
std::string AincUseName(std::string_view purpose, bool k = false);

// A TSQLVAR name: "#zzz_" and the purpose word (a temporary table of the
// thread's connection); when character 8 of OP_SISTEM is "X", the permanent
// one-use name "zzz_", the purpose word, "_" and 15 digits instead.
std::string TsqlvarName(std::string_view purpose);

// One use of a carrier by one procedure, steps in order:
//   Begin(name)   put the name into the name global, create the table
//                 (outcome ignored: an existing one stays) and open it;
//   Send(sql)     run a statement on the carrier's connection; 0, or 5 with
//                 Error() describing the failure (the caller reports it);
//   ReadNext()    after a statement that returns its row directly;
//   ReadTag(tag)  after statements that wrote tagged rows into the carrier;
//   End()         close and remove the table (also the shared name).
// A read that finds nothing leaves the record as it was. The destructor
// ends a use that was begun. The caller must hold: the running thread owns
// the carrier's objects (one Carrier per thread at a time per carrier table).
class Carrier {
public:
    static Carrier Ainc();
    static Carrier Tsqlvar();
    Carrier(Carrier&& o) noexcept;
    Carrier(const Carrier&) = delete;
    Carrier& operator=(const Carrier&) = delete;
    ~Carrier();

    int Begin(std::string_view name);
    int Send(std::string_view sql, const dh::db::Params& params = {});
    bool ReadNext();
    bool ReadTag(std::string_view tag);
    void End();

    // The carrier's name as statements write it ("INSERT INTO " + SqlName()).
    std::string SqlName() const;
    const dh::db::FileError& Error() const;
    bool Begun() const { return begun_; }

private:
    Carrier(dh::db::AccessRefBase& access, TextGlobal& global, dh::db::Key& key, dh::db::Field& tag);
    dh::db::FileManager& fm() const;
    dh::db::AccessRefBase* access_;
    TextGlobal* global_;
    dh::db::Key* key_;
    dh::db::Field* tag_;
    bool begun_ = false;
};

// A numbering statement of the read-back shape for AINC: the row
// (tag '1', the next number as text, the next number, 0), the next number
// being the highest `column` of `table` among the rows that `where` selects
// (with ? parameters; empty: all rows) plus one, or 1 when there is none.
// `column` may hold numbers or digit texts ("00123").
std::string NumberingSql(std::string_view table, std::string_view column, std::string_view where = {});

// The next number of a document kind through an open AINC carrier: sends
// NumberingSql and reads its row. Returns the number (1 when the kind has no
// document yet), or 0 when the statement failed (c.Error() tells why).
int32_t NextNumber(Carrier& c, std::string_view table, std::string_view column, std::string_view where = {},
                   const dh::db::Params& params = {});

// A number as the forms show it: five digits with leading zeros ("00001").
std::string FiveDigits(long long n);

}  // namespace dh::datalib
