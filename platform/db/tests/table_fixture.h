// Small tables for the table-layer tests, and a fixture that gives the
// running thread their objects on a fresh database.
#pragma once
#include <string>
#include <vector>

#include "platform/db/registry.h"
#include "platform/rt/errors.h"
#include "platform/testing/testdb.h"

namespace tbltest {

// The owner string of the running test's database, and a name global.
extern std::string g_owner;
extern std::string g_workName;

// Creates and starts the running thread's objects of the given tables
// (by label), and kills them again.
void startTables(const std::vector<std::string>& labels);
void stopTables(const std::vector<std::string>& labels);

}  // namespace tbltest

// A register of towns: every field type the layer knows.
struct TGRAD : dh::db::Table {
    dh::db::FixedText SIFRA{this, "SIFRA", 6};
    dh::db::Text NAZIV{this, "NAZIV", 31};
    dh::db::Long DATUM{this, "DATUM"};
    dh::db::Real IZNOS{this, "IZNOS"};
    dh::db::DecimalField SALDO{this, "SALDO", 6, 2};
    dh::db::Byte VRSTA{this, "VRSTA"};
    dh::db::Short BROJ{this, "BROJ"};
    dh::db::Key PO_SIFRI{this, "PO_SIFRI", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SIFRA}};
    dh::db::Key PO_VRSTI{this, "PO_VRSTI", dh::db::KeyDuplicates, {&VRSTA}};
    dh::db::Key PO_NAZIVU{this, "PO_NAZIVU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&NAZIV}};
    explicit TGRAD(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(TGRAD, TGR)

// An alias of TGRAD: same SQL table, own prefix and buffer.
struct TGRADAlias : TGRAD {
    TGRADAlias() : TGRAD(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(TGRADAlias, TGA)

// A work table named by a name global.
struct TWORK : dh::db::Table {
    dh::db::FixedText REC_ID{this, "REC_ID", 20};
    dh::db::FixedText R_STR{this, "R_STR", 5};
    dh::db::Long R_LONG{this, "R_LONG"};
    dh::db::Short R_SHORT{this, "R_SHORT"};
    dh::db::Key PO_RECID{this, "PO_RECID", dh::db::KeyPrimary | dh::db::KeyNoCase, {&REC_ID}};
    TWORK() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(TWORK, TWK)

// Rows numbered by the layer within a group.
struct TNUM : dh::db::Table {
    dh::db::Short GRUPA{this, "GRUPA"};
    dh::db::Long RB{this, "RB"};
    dh::db::Text OPIS{this, "OPIS", 21};
    dh::db::Key PO_RB{this, "PO_RB", dh::db::KeyPrimary | dh::db::KeyAutoNumber, {&GRUPA, &RB}};
    TNUM() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(TNUM, TNU)

// A table whose fields are checked: town must exist, kind in a list,
// month in a range.
struct TCHK : dh::db::Table {
    dh::db::FixedText GRAD{this, "GRAD", 6};
    dh::db::Byte VRSTA{this, "VRSTA"};
    dh::db::Byte MESEC{this, "MESEC"};
    explicit TCHK(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(TCHK, TCK)

// An alias of TCHK without checks of its own.
struct TCHKAlias : TCHK {
    TCHKAlias() : TCHK(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(TCHKAlias, TCA)

// Documents, their lines, the lines' parts, and two tables that refer to
// them under restrict.
struct TDOK : dh::db::Table {
    dh::db::FixedText DOKUMENT{this, "DOKUMENT", 10};
    dh::db::Real IZNOS{this, "IZNOS"};
    dh::db::Key PO_DOK{this, "PO_DOK", dh::db::KeyPrimary | dh::db::KeyNoCase, {&DOKUMENT}};
    TDOK() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(TDOK, DOK)

struct TSTAV : dh::db::Table {
    dh::db::FixedText DOKUMENT{this, "DOKUMENT", 10};
    dh::db::Short RB{this, "RB"};
    dh::db::Real KOLICINA{this, "KOLICINA"};
    dh::db::Key PO_DOK{this, "PO_DOK", dh::db::KeyPrimary | dh::db::KeyNoCase, {&DOKUMENT, &RB}};
    TSTAV() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(TSTAV, STA)

struct TSUB : dh::db::Table {
    dh::db::FixedText DOKUMENT{this, "DOKUMENT", 10};
    dh::db::Short RB{this, "RB"};
    dh::db::Short X{this, "X"};
    dh::db::Key PO_STAV{this, "PO_STAV", dh::db::KeyPrimary | dh::db::KeyNoCase, {&DOKUMENT, &RB, &X}};
    TSUB() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(TSUB, SUB)

struct TREF : dh::db::Table {
    dh::db::Long ID{this, "ID"};
    dh::db::FixedText DOKUMENT{this, "DOKUMENT", 10};
    dh::db::Key PO_ID{this, "PO_ID", dh::db::KeyPrimary, {&ID}};
    dh::db::Key PO_DOK{this, "PO_DOK", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&DOKUMENT}};
    TREF() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(TREF, REF)

struct TSREF : dh::db::Table {
    dh::db::Long ID{this, "ID"};
    dh::db::FixedText DOKUMENT{this, "DOKUMENT", 10};
    dh::db::Short RB{this, "RB"};
    dh::db::Key PO_ID{this, "PO_ID", dh::db::KeyPrimary, {&ID}};
    dh::db::Key PO_STAV{this, "PO_STAV", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&DOKUMENT, &RB}};
    TSREF() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(TSREF, SRF)

// An array field and a large object.
struct TSLIKA : dh::db::Table {
    dh::db::FixedText ID{this, "ID", 4};
    dh::db::FieldArray<dh::db::FixedText> R{this, "R", 3, 5};
    dh::db::BlobField SLIKA{this, "SLIKA"};
    dh::db::Key PO_ID{this, "PO_ID", dh::db::KeyPrimary | dh::db::KeyNoCase, {&ID}};
    TSLIKA() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(TSLIKA, SLK)

// The fixture: a fresh database, the test tables' objects in the running
// thread, and a recording message sink.
class TableTest : public dh::testing::DbTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Numbers of the messages shown so far.
    std::vector<int> shown() const;

    dh::rt::RecordingMessageSink sink;
    std::unique_ptr<dh::rt::ScopedMessageSink> scoped;
    static const std::vector<std::string> kTables;
};
