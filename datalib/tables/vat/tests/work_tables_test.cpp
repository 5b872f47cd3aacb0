// The VAT work tables on both engines: each is created, opened and removed
// under the name its global holds at that moment, the names follow the
// options string, statements fill them by column position from the company
// tables, and the second view of the POPDV annex reads what the first writes
// while each keeps its own row.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "datalib/tables/vat/tests/vat_fixture.h"
#include "datalib/tables/vat/tests/vat_templates.h"
#include "platform/db/registry.h"
#include "platform/db/scoped.h"
#include "platform/db/sql.h"
#include "platform/rt/text.h"

using namespace dh::db;

namespace {

struct WorkTable {
    const char* label;
    dh::datalib::FixedTextGlobal* global;
    const char* purpose;  // the name's stem
};

const WorkTable kWorkTables[] = {
    {"REKAOP", &REKAOP_DAT, "tmppdv"},
    {"POPDVX", &POPDVX_DAT, "tmppopdv"},
    {"POPDVXS", &POPDVXS_DAT, "tmppopdvs"},
    {"PDVEVIDT", &PDV72_DAT, "tmppdv72"},
};

using VatWorkTableTest = VatTest;

}  // namespace

TEST_F(VatWorkTableTest, EachWorkTableIsCreatedAndRemovedUnderItsNameGlobal) {
    for (const WorkTable& w : kWorkTables)
        expectCreatedAndRemovedUnderItsGlobal(w.label, [&w](const std::string& name) { *w.global = name; });
}

TEST_F(VatWorkTableTest, NamesFollowTheOptionsString) {
    for (const WorkTable& w : kWorkTables) {
        SCOPED_TRACE(w.label);
        OP_SISTEM = "";
        *w.global = dh::datalib::WorkTableName(w.purpose);
        EXPECT_EQ(dh::rt::clip(w.global->get()), std::string("#zzz_") + w.purpose);
        OP_SISTEM = "1234567X";
        const std::string first = dh::datalib::WorkTableName(w.purpose);
        *w.global = first;
        EXPECT_EQ(dh::rt::clip(w.global->get()), first) << "the permanent name fits its global";
        EXPECT_TRUE(std::regex_match(first, std::regex(std::string("zzz_") + w.purpose + "_[0-9]{5}[0-9]{7}[0-9]{3}")))
            << first;
        // The table lives under the permanent name and leaves nothing once removed.
        FileManager& fm = *findTable(w.label)->access().get();
        ASSERT_EQ(fm.CreateTable(), LevelOk);
        EXPECT_TRUE(conn->tableExists(first));
        EXPECT_EQ(fm.RemoveTable(), LevelOk);
        EXPECT_FALSE(conn->tableExists(first));
    }
}

// The annex is filled by statements that name no columns: one row per
// position copied from POPDV, in the work table's column order; the totals
// read a source row through the second view while the target row stays in
// the first view's buffer.
TEST_F(VatWorkTableTest, AnnexFilledByPositionAndReadThroughBothViews) {
    fillVatTemplates();
    OpenTables positions{ACCESS_POPDV};
    for (const TemplateRow& t : popdvTemplate()) {
        POPDV.clear();
        POPDV.ID = t.code;
        POPDV.NAZIV = t.text;
        POPDV.REDBR = t.redbr;
        ASSERT_EQ(ACCESS_POPDV->Insert(), LevelOk);
    }
    POPDVX_DAT = dh::datalib::WorkTableName("tmppopdv");
    ASSERT_EQ(ACCESS_POPDVX->CreateTable(), LevelOk);
    OpenTables annex{RELATE_POPDVX, RELATE_POPDVXAlias};
    ASSERT_EQ(ACCESS_POPDVX->Sql("INSERT INTO " + sqlTableName(POPDVX_DAT.get()) +
                                 " SELECT REDBR, ID, NAZIV, 0, 0, 0, 0, 0, 0, 0 FROM POPDV"),
              LevelOk)
        << ACCESS_POPDVX->LastError().driverMessage;
    EXPECT_EQ(ACCESS_POPDVX->Records(), 122);

    PO.REDBR = 67;
    ASSERT_EQ(ACCESS_POPDVX->Fetch(PO.PO_REDBR), LevelOk);
    EXPECT_EQ(PO.ID.clipped(), "7.2");
    PO.IZNOS = 100;
    ASSERT_EQ(ACCESS_POPDVX->Update(), LevelOk);
    POA.REDBR = 67;
    ASSERT_EQ(ACCESS_POPDVXAlias->Fetch(POA.PO_REDBR), LevelOk);
    EXPECT_EQ(dh::rt::Decimal(POA.IZNOS).toDouble(), 100.0) << "the second view reads what the first wrote";
    POA.REDBR = 66;
    ASSERT_EQ(ACCESS_POPDVXAlias->Fetch(POA.PO_REDBR), LevelOk);
    EXPECT_EQ(POA.ID.clipped(), "7.1");
    EXPECT_EQ(PO.ID.clipped(), "7.2") << "each view keeps its own row";

    ACCESS_POPDVXAlias->Close();
    ACCESS_POPDVX->Close();
    EXPECT_EQ(ACCESS_POPDVX->RemoveTable(), LevelOk);
    EXPECT_FALSE(conn->tableExists(sqlTableName(POPDVX_DAT.get())));
}

// The 7.2 list copies VAT records by column position, each row with a new
// identifier from the server: one record copied twice gives two rows that
// differ only where the statements made them differ.
TEST_F(VatWorkTableTest, CompensationListTakesCopiesOfVatRecordsWithIdentifiersOfTheirOwn) {
    OpenTables records{ACCESS_TIPEVID, ACCESS_PDVEVID};
    addType(99, "", "Nadoknada");
    addRecord(99, 80000, "IZ0001001");
    conn->execute("UPDATE PDVEVID SET PDV1 = 8");  // the compensation in the payment
    PDV72_DAT = dh::datalib::WorkTableName("tmppdv72");
    ASSERT_EQ(ACCESS_PDVEVIDT->CreateTable(), LevelOk);
    OpenTables list{ACCESS_PDVEVIDT};
    const std::string columns =
        "TIP, DATUM, DOKUMENT, OPIS, RACUN, KOMITENT, PIB, %s, OSNOVA1, OSNOVA2, PDV1, PDV2, COMP, DATUM_K, "
        "DATUM_P, PRE1, PRE2, NEWID()";
    for (const char* total : {"IZNOS", "IZNOS - PDV1"}) {
        std::string select = columns;
        select.replace(select.find("%s"), 2, total);
        ASSERT_EQ(ACCESS_PDVEVIDT->Sql("INSERT INTO " + sqlTableName(PDV72_DAT.get()) + " SELECT " + select +
                                       " FROM PDVEVID WHERE DATUM >= 80000 AND DATUM <= 80000"),
                  LevelOk)
            << ACCESS_PDVEVIDT->LastError().driverMessage;
    }
    ASSERT_EQ(ACCESS_PDVEVIDT->Set(PDVT.PO_TIP, false), LevelOk);
    std::vector<std::string> ids;
    std::vector<double> totals;
    while (ACCESS_PDVEVIDT->Next() == LevelOk) {
        EXPECT_EQ(PDVT.DOKUMENT.clipped(), "IZ0001001");
        EXPECT_EQ(PDVT.TIP.value(), 99);
        EXPECT_EQ(PDVT.RECID.clipped().size(), 36u);
        ids.push_back(PDVT.RECID.clipped());
        totals.push_back(dh::rt::Decimal(PDVT.IZNOS).toDouble());
    }
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_NE(ids[0], ids[1]);
    std::sort(totals.begin(), totals.end());
    EXPECT_EQ(totals, (std::vector<double>{112.0, 120.0})) << "the payment with and without the compensation";
    ACCESS_PDVEVIDT->Close();
    EXPECT_EQ(ACCESS_PDVEVIDT->RemoveTable(), LevelOk);
}
