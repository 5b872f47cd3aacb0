// Every VAT table as its definition stands on both engines: label, prefix,
// SQL name or name global, owner, driver options, table group, the fields in
// record order, the keys in registration order with their descriptions and
// attributes, and the table created on first use with one column per field
// in record order (the templates in the version server's database).
#include <gtest/gtest.h>

#include <sstream>

#include "datalib/tables/vat/tests/vat_fixture.h"
#include "platform/db/engine.h"
#include "platform/db/registry.h"
#include "platform/db/scoped.h"
#include "platform/db/sql.h"
#include "platform/rt/text.h"

using namespace dh::db;

namespace {

struct Layout {
    const char* label;
    const char* prefix;
    const char* name;                      // SQL name, or the name global's label
    dh::datalib::FixedTextGlobal* global;  // null: a constant name
    int group;
    size_t fields;
    const char* firstFields;               // the first fields, in record order
    const char* lastField;
    std::vector<std::string> keys;         // "description flags components"
};

const std::vector<Layout>& layouts() {
    static const std::vector<Layout> l = {
        {"TIPEVID", "TIP", "TIPEVID", nullptr, 13, 25, "TIP NAZIV SINTVPP1", "NP", {"TIP:PO_TIP PN TIP"}},
        {"TIPEVIDAlias", "TIPA", "TIPEVID", nullptr, 23, 25, "TIP NAZIV SINTVPP1", "NP", {"TIPA:PO_TIP PN TIP"}},
        {"PDVEVID", "PDV", "PDVEVID", nullptr, 13, 22, "TIP DATUM DOKUMENT OPIS", "CALCULATIONNUMBER",
         {"PDV:PO_TIP PN TIP,DATUM,DOKUMENT", "PDV:PO_DOKUM N DOKUMENT", "PDV:PO_DATUMU DN DATUM,DOKUMENT"}},
        {"PDVEVIDX", "PDVX", "PDVEVIDX", nullptr, 18, 15, "DOKUMENT REDBR TIP IZNOS", "CALCULATIONNUMBER",
         {"PDVX:PO_DOKUMENTU PN DOKUMENT,REDBR"}},
        {"PDVEVIDT", "PDVT", "PDV72_DAT", &PDV72_DAT, 20, 18, "TIP DATUM DOKUMENT", "RECID",
         {"PDVT:PO_TIP PN DATUM,DOKUMENT,RECID"}},
        {"FKPOREZI", "FKP", "FKPOREZI", nullptr, 13, 13, "LASTUSER OPSTINA TARIFA POSEBAN POSEBAN1 DATUM",
         "SINTPDV", {"FKP:PO_SIFRI PN OPSTINA,TARIFA,DATUM"}},
        {"PTARIFE", "PTA", "PTARIFE", nullptr, 10, 5, "TARIFA NAZIV STOPA TAXID", "TAXRATE",
         {"PTA:Po_Tarifi PN TARIFA"}},
        {"ZPDV", "ZPD", "ZPDV", nullptr, 6, 2, "RB", "DATUM", {"ZPD:Po_RB PNA RB"}},
        {"ZKPDV", "ZKP", "ZKPDV", nullptr, 17, 2, "RB", "DATUM", {"ZKP:Po_RB PNA RB"}},
        {"POPDV", "POPDV", "POPDV", nullptr, 18, 3, "ID NAZIV", "REDBR",
         {"POPDV:PO_ID PN ID", "POPDV:PO_REDBR N REDBR"}},
        {"POPDVSH", "SHPOP", "POPDVSH", nullptr, 19, 3, "ID NAZIV", "REDBR", {"SHPOP:PO_ID PN ID"}},
        {"REKAOP", "REK", "REKAOP_DAT", &REKAOP_DAT, 13, 2, "AOP_01", "IZNOS", {"REK:PO_AOP PN AOP_01"}},
        {"POPDVX", "PO", "POPDVX_DAT", &POPDVX_DAT, 19, 10, "REDBR ID NAZIV IZNOS OSNOVA1 OSNOVA2 PDV1 PDV2",
         "PRE2", {"PO:PO_ID PN ID", "PO:PO_REDBR N REDBR"}},
        {"POPDVXS", "PO1", "POPDVXS_DAT", &POPDVXS_DAT, 20, 10, "REDBR ID NAZIV IZNOS", "PRE2",
         {"PO1:PO_ID PN ID", "PO1:PO_REDBR N REDBR"}},
        {"POPDVXAlias", "POA", "POPDVX_DAT", &POPDVX_DAT, 23, 10, "REDBR ID NAZIV IZNOS", "PRE2",
         {"POA:PO_ID PN ID", "POA:PO_REDBR N REDBR"}},
        {"PDVK", "PK", "PDVK", nullptr, 22, 2, "SIFRA", "NAZIV", {"PK:PO_SIFRI PN SIFRA"}},
        {"PDVI", "PI", "PDVI", nullptr, 22, 2, "KOD", "OPIS", {"PI:PO_KODU PN KOD"}},
        {"PDVKSH", "SHPK", "PDVKSH", nullptr, 22, 2, "SIFRA", "NAZIV", {"SHPK:PO_SIFRI PN SIFRA"}},
        {"PDVISH", "SHPI", "PDVISH", nullptr, 22, 2, "KOD", "OPIS", {"SHPI:PO_KODU PN KOD"}},
        {"SEFP", "SPO", "SEFP", nullptr, 22, 47,
         "YEAR CALCULATIONNUMBER DOCUMENTNUMBER INTERNALINVOICENUMBER VATPERIOD RECORDINGDATE", "DATUM",
         {"SPO:PO_ACC PN DOKUMENTACC", "SPO:PO_DATUMU DN DATUM,ID"}},
        {"SEFPR", "SPR", "SEFPR", nullptr, 23, 7, "DOKUMENTACC REFDOKUMENT DOCUMENTNUMBER", "BASISFORPREPAYMENT",
         {"SPR:PO_DOKUMENTU PN DOKUMENTACC,REFDOKUMENT"}},
        {"SEFZ", "SZ", "SEFZ", nullptr, 22, 84, "YEAR CALCULATIONNUMBER VATPERIOD RECORDINGDATE", "DODATUMA",
         {"SZ:PO_cN PN CALCULATIONNUMBER"}},
        {"EPP", "EPP", "EPP", nullptr, 22, 214,
         "ID STATUS STATUSCHANGEDATE RECORDINGDATE CREATEDUTC PARENTID VATDEDUCTIONRECORDNUMBER TAXID YEAR "
         "VATPERIODRANGE VATPERIOD INVOICE_BASE_20_11",
         "DODATUMA", {"EPP:PO_ID PN ID", "EPP:PO_EVIDENCIJI DN VATDEDUCTIONRECORDNUMBER", "EPP:PO_DATUMU DN RECORDINGDATE"}},
        {"REF4N", "R4N", "REF4N", nullptr, 20, 4, "EVIDBROJ KUPAC DATUM", "SHPRO", {"R4N:PO_EVIBROJ PN EVIDBROJ"}},
        {"REF4S", "R4S", "REF4S", nullptr, 20, 7, "EVIDBROJ BR_RACUNA DATUM STOPA_PDV", "RECNO",
         {"R4S:PO_EVIDBROJU PN EVIDBROJ,BR_RACUNA,RECNO"}},
    };
    return l;
}

// "description flags components": P primary, D duplicates, N case-insensitive, A auto-numbered.
std::string describe(const Key& k) {
    std::string flags;
    if (k.isPrimary()) flags += "P";
    if (!k.isUnique()) flags += "D";
    if (k.isNoCase()) flags += "N";
    if (k.isAutoNumber()) flags += "A";
    std::string parts;
    for (const KeyPart& p : k.parts()) parts += (parts.empty() ? "" : ",") + std::string(p.field->name());
    return k.description() + " " + flags + " " + parts;
}

std::vector<std::string> words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

}  // namespace

using VatTablesTest = VatTest;

TEST_F(VatTablesTest, EveryTableIsDefinedAsItsUsersExpect) {
    for (const Layout& l : layouts()) {
        SCOPED_TRACE(l.label);
        const TableEntry* e = findTable(l.label);
        ASSERT_NE(e, nullptr);
        const TableInfo& info = e->info();
        EXPECT_EQ(info.label, l.label);
        EXPECT_EQ(info.prefix, l.prefix);
        EXPECT_EQ(e->group, l.group);
        if (l.global) {
            EXPECT_EQ(info.nameGlobalLabel, l.name);
            *l.global = "zzz_layout";
            EXPECT_EQ(info.currentName(), "zzz_layout");
            EXPECT_EQ(info.options, "/IGNORETRUNCATION=TRUE /LOGONSCREEN=FALSE /TURBOSQL=TRUE");
        } else {
            EXPECT_EQ(sqlTableName(info.name), l.name);
            EXPECT_EQ(info.options, "/IGNORETRUNCATION=TRUE /LOGONSCREEN=FALSE");
        }
        CONVER = "the version server";
        EXPECT_EQ(info.currentOwner(), owner);

        Table& t = e->record();
        ASSERT_EQ(t.fields().size(), l.fields);
        const std::vector<std::string> first = words(l.firstFields);
        for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(t.fields()[i]->name(), first[i]) << i;
        EXPECT_EQ(t.fields().back()->name(), std::string(l.lastField));
        std::vector<std::string> keys;
        for (Key* k : t.keys()) keys.push_back(describe(*k));
        EXPECT_EQ(keys, l.keys);
    }
}

TEST_F(VatTablesTest, FirstUseCreatesEachTableWithAColumnPerFieldInRecordOrder) {
    for (const Layout& l : layouts()) {
        SCOPED_TRACE(l.label);
        const TableEntry* e = findTable(l.label);
        ASSERT_NE(e, nullptr);
        if (l.global) *l.global = std::string("zzz_cols_") + l.label;
        FileManager& fm = *e->access().get();
        ASSERT_EQ(fm.Open(), LevelOk);
        EXPECT_EQ(fm.Records(), 0) << "created empty";
        EXPECT_TRUE(shown().empty()) << lastText();
        fm.Close();
        Connection& c = *conn;
        const std::string sqlName = sqlTableName(e->info().currentName());
        ASSERT_TRUE(c.tableExists(sqlName));
        std::vector<std::string> want, got;
        for (Field* f : e->record().fields()) want.push_back(f->column());
        for (const ColumnInfo& col : c.columns(sqlName)) got.push_back(col.name);
        EXPECT_EQ(got.size(), want.size());
        for (size_t i = 0; i < std::min(got.size(), want.size()); ++i)
            EXPECT_TRUE(dh::rt::upper(got[i]) == want[i]) << got[i] << " / " << want[i];
    }
}

// The templates are tables of the company database: with no second server
// named (or one that cannot be reached) they are created and read there.
TEST_F(VatTablesTest, TemplatesOpenInTheCompanyDatabaseWithoutASecondServer) {
    for (const char* server : {"", "127.0.0.1:1,nowhere,nobody,"}) {
        SCOPED_TRACE(std::string("CONVER ") + server);
        CONVER = server;
        sink.clear();
        OpenTables open{ACCESS_PDVKSH, ACCESS_PDVISH};
        SHPK.SIFRA = "S";
        EXPECT_EQ(ACCESS_PDVKSH->TryFetch(SHPK.PO_SIFRI), LevelFailed);
        SHPI.KOD = "PDV-RS-33";
        EXPECT_EQ(ACCESS_PDVISH->TryFetch(SHPI.PO_KODU), LevelFailed);
        EXPECT_TRUE(shown().empty()) << lastText();
        EXPECT_TRUE(conn->tableExists("PDVKSH"));
        EXPECT_TRUE(conn->tableExists("PDVISH"));
    }
}
