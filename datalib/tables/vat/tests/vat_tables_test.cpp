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
#include "platform/db/sql.h"
#include "platform/rt/text.h"

using namespace dh::db;

namespace {

struct Layout {
    const char* label;
    const char* prefix;
    const char* name;                      // SQL name, or the name global's label
    dh::datalib::FixedTextGlobal* global;  // null: a constant name
    bool versionServer;                    // owned by CONVER
    int group;
    size_t fields;
    const char* firstFields;               // the first fields, in record order
    const char* lastField;
    std::vector<std::string> keys;         // "description flags components"
};

const std::vector<Layout>& layouts() {
    static const std::vector<Layout> l = {
        {"TIPEVID", "TIP", "TIPEVID", nullptr, false, 13, 25, "TIP NAZIV SINTVPP1", "NP", {"TIP:PO_TIP PN TIP"}},
        {"TIPEVIDAlias", "TIPA", "TIPEVID", nullptr, false, 23, 25, "TIP NAZIV SINTVPP1", "NP", {"TIPA:PO_TIP PN TIP"}},
        {"PDVEVID", "PDV", "PDVEVID", nullptr, false, 13, 22, "TIP DATUM DOKUMENT OPIS", "CALCULATIONNUMBER",
         {"PDV:PO_TIP PN TIP,DATUM,DOKUMENT", "PDV:PO_DOKUM N DOKUMENT", "PDV:PO_DATUMU DN DATUM,DOKUMENT"}},
        {"PDVEVIDX", "PDVX", "PDVEVIDX", nullptr, false, 18, 15, "DOKUMENT REDBR TIP IZNOS", "CALCULATIONNUMBER",
         {"PDVX:PO_DOKUMENTU PN DOKUMENT,REDBR"}},
        {"PDVEVIDT", "PDVT", "PDV72_DAT", &PDV72_DAT, false, 20, 18, "TIP DATUM DOKUMENT", "RECID",
         {"PDVT:PO_TIP PN DATUM,DOKUMENT,RECID"}},
        {"FKPOREZI", "FKP", "FKPOREZI", nullptr, false, 13, 13, "LASTUSER OPSTINA TARIFA POSEBAN POSEBAN1 DATUM",
         "SINTPDV", {"FKP:PO_SIFRI PN OPSTINA,TARIFA,DATUM"}},
        {"PTARIFE", "PTA", "PTARIFE", nullptr, false, 10, 5, "TARIFA NAZIV STOPA TAXID", "TAXRATE",
         {"PTA:Po_Tarifi PN TARIFA"}},
        {"ZPDV", "ZPD", "ZPDV", nullptr, false, 6, 2, "RB", "DATUM", {"ZPD:Po_RB PNA RB"}},
        {"ZKPDV", "ZKP", "ZKPDV", nullptr, false, 17, 2, "RB", "DATUM", {"ZKP:Po_RB PNA RB"}},
        {"POPDV", "POPDV", "POPDV", nullptr, false, 18, 3, "ID NAZIV", "REDBR",
         {"POPDV:PO_ID PN ID", "POPDV:PO_REDBR N REDBR"}},
        {"POPDVSH", "SHPOP", "POPDVSH", nullptr, false, 19, 3, "ID NAZIV", "REDBR", {"SHPOP:PO_ID PN ID"}},
        {"REKAOP", "REK", "REKAOP_DAT", &REKAOP_DAT, false, 13, 2, "AOP_01", "IZNOS", {"REK:PO_AOP PN AOP_01"}},
        {"POPDVX", "PO", "POPDVX_DAT", &POPDVX_DAT, false, 19, 10, "REDBR ID NAZIV IZNOS OSNOVA1 OSNOVA2 PDV1 PDV2",
         "PRE2", {"PO:PO_ID PN ID", "PO:PO_REDBR N REDBR"}},
        {"POPDVXS", "PO1", "POPDVXS_DAT", &POPDVXS_DAT, false, 20, 10, "REDBR ID NAZIV IZNOS", "PRE2",
         {"PO1:PO_ID PN ID", "PO1:PO_REDBR N REDBR"}},
        {"POPDVXAlias", "POA", "POPDVX_DAT", &POPDVX_DAT, false, 23, 10, "REDBR ID NAZIV IZNOS", "PRE2",
         {"POA:PO_ID PN ID", "POA:PO_REDBR N REDBR"}},
        {"PDVK", "PK", "PDVK", nullptr, false, 22, 2, "SIFRA", "NAZIV", {"PK:PO_SIFRI PN SIFRA"}},
        {"PDVI", "PI", "PDVI", nullptr, false, 22, 2, "KOD", "OPIS", {"PI:PO_KODU PN KOD"}},
        {"PDVKSH", "SHPK", "PDVKSH", nullptr, true, 22, 2, "SIFRA", "NAZIV", {"SHPK:PO_SIFRI PN SIFRA"}},
        {"PDVISH", "SHPI", "PDVISH", nullptr, true, 22, 2, "KOD", "OPIS", {"SHPI:PO_KODU PN KOD"}},
        {"SEFP", "SPO", "SEFP", nullptr, false, 22, 47,
         "YEAR CALCULATIONNUMBER DOCUMENTNUMBER INTERNALINVOICENUMBER VATPERIOD RECORDINGDATE", "DATUM",
         {"SPO:PO_ACC PN DOKUMENTACC", "SPO:PO_DATUMU DN DATUM,ID"}},
        {"SEFPR", "SPR", "SEFPR", nullptr, false, 23, 7, "DOKUMENTACC REFDOKUMENT DOCUMENTNUMBER", "BASISFORPREPAYMENT",
         {"SPR:PO_DOKUMENTU PN DOKUMENTACC,REFDOKUMENT"}},
        {"SEFZ", "SZ", "SEFZ", nullptr, false, 22, 84, "YEAR CALCULATIONNUMBER VATPERIOD RECORDINGDATE", "DODATUMA",
         {"SZ:PO_cN PN CALCULATIONNUMBER"}},
        {"EPP", "EPP", "EPP", nullptr, false, 22, 214,
         "ID STATUS STATUSCHANGEDATE RECORDINGDATE CREATEDUTC PARENTID VATDEDUCTIONRECORDNUMBER TAXID YEAR "
         "VATPERIODRANGE VATPERIOD INVOICE_BASE_20_11",
         "DODATUMA", {"EPP:PO_ID PN ID", "EPP:PO_EVIDENCIJI DN VATDEDUCTIONRECORDNUMBER", "EPP:PO_DATUMU DN RECORDINGDATE"}},
        {"REF4N", "R4N", "REF4N", nullptr, false, 20, 4, "EVIDBROJ KUPAC DATUM", "SHPRO", {"R4N:PO_EVIBROJ PN EVIDBROJ"}},
        {"REF4S", "R4S", "REF4S", nullptr, false, 20, 7, "EVIDBROJ BR_RACUNA DATUM STOPA_PDV", "RECNO",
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
        EXPECT_EQ(info.currentOwner(), l.versionServer ? "the version server" : owner);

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
    useVersionServer();
    const auto serverConn = connect(OwnerString::parse(versionServer));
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
        Connection& c = l.versionServer ? *serverConn : *conn;
        const std::string sqlName = sqlTableName(e->info().currentName());
        ASSERT_TRUE(c.tableExists(sqlName));
        if (l.versionServer && !findTable(sqlName)) {  // "POPDV" is also the company list
            EXPECT_FALSE(conn->tableExists(sqlName)) << "not in the company database";
        }
        std::vector<std::string> want, got;
        for (Field* f : e->record().fields()) want.push_back(f->column());
        for (const ColumnInfo& col : c.columns(sqlName)) got.push_back(col.name);
        EXPECT_EQ(got.size(), want.size());
        for (size_t i = 0; i < std::min(got.size(), want.size()); ++i)
            EXPECT_TRUE(dh::rt::upper(got[i]) == want[i]) << got[i] << " / " << want[i];
    }
}

// While CONVER is blank, or names a server that cannot be reached, a template
// cannot be opened: the file manager says so and nothing is created anywhere.
TEST_F(VatTablesTest, TemplateWithoutAVersionServerCannotBeOpened) {
    for (const char* server : {"", "127.0.0.1:1,nowhere,nobody,"}) {
        SCOPED_TRACE(std::string("CONVER ") + server);
        CONVER = server;
        sink.clear();
        ASSERT_EQ(ACCESS_PDVKSH->Open(), LevelOk);  // counts the use only
        SHPK.SIFRA = "S";
        EXPECT_NE(ACCESS_PDVKSH->Fetch(SHPK.PO_SIFRI), LevelOk);
        EXPECT_EQ(shown(), std::vector<int>{29}) << lastText();
        EXPECT_NE(lastText().find("PDVKSH"), std::string::npos) << lastText();
        ACCESS_PDVKSH->Close();
        EXPECT_FALSE(conn->tableExists("PDVKSH"));
    }
}
