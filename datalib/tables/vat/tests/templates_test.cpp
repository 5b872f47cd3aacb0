// The templates of the company database on both engines: filled from the
// project's own lists they hold the 122 POPDV positions in the annex's
// numbering (7.2 at 67), the VAT categories and the exemption reasons; each
// template has exactly the layout and primary key of its company table; a
// company list filled from a template reads back in order number order.
#include <gtest/gtest.h>

#include <set>

#include "datalib/tables/vat/tests/vat_fixture.h"
#include "datalib/tables/vat/tests/vat_templates.h"
#include "platform/db/registry.h"
#include "platform/db/scoped.h"

using namespace dh::db;

namespace {

class TemplateTest : public VatTest {
protected:
    void SetUp() override {
        VatTest::SetUp();
        fillVatTemplates();
        sink.clear();
    }
};

// Field names, types and sizes of a record, and its keys' components.
std::string layoutOf(const Table& t) {
    std::string s;
    for (const Field* f : t.fields())
        s += std::string(f->name()) + ":" + std::to_string(static_cast<int>(f->type())) + ":" +
             std::to_string(f->size()) + " ";
    for (const Key* k : t.keys()) {
        s += std::string(k->name()) + (k->isPrimary() ? "P" : "") + (k->isUnique() ? "U" : "") + "(";
        for (const KeyPart& p : k->parts()) s += std::string(p.field->name()) + " ";
        s += ") ";
    }
    return s;
}

}  // namespace

TEST_F(TemplateTest, PositionTemplateFollowsTheAnnexNumbering) {
    OpenTables open{ACCESS_POPDVSH};
    EXPECT_EQ(ACCESS_POPDVSH->Records(), 122);
    std::set<int> numbers;
    int titles = 0;
    ASSERT_EQ(ACCESS_POPDVSH->Set(SHPOP.PO_ID, false), LevelOk);
    std::string previous;
    while (ACCESS_POPDVSH->Next() == LevelOk) {
        numbers.insert(SHPOP.REDBR.value());
        if (SHPOP.NAZIV.clipped().rfind("Pozicija", 0) != 0) ++titles;
        if (SHPOP.ID.clipped() == "7.2") EXPECT_EQ(SHPOP.REDBR.value(), 67);
        previous = SHPOP.ID.clipped();
    }
    EXPECT_EQ(numbers.size(), 122u);
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), 122);
    EXPECT_EQ(titles, 20);
    for (const auto& [redbr, id] : {std::pair{2, "1.1"}, std::pair{22, "3.5"}, std::pair{23, "3.6"},
                                     std::pair{66, "7.1"}, std::pair{104, "8dj"}, std::pair{112, "9"},
                                     std::pair{118, "10"}, std::pair{122, "11.3"}})
        EXPECT_EQ(popdvTemplate()[static_cast<size_t>(redbr - 1)].code, id) << redbr;
}

TEST_F(TemplateTest, CategoryAndExemptionTemplatesHoldTheStandardCodes) {
    OpenTables open{ACCESS_PDVKSH, ACCESS_PDVISH};
    EXPECT_EQ(ACCESS_PDVKSH->Records(), 9);
    SHPI.KOD = "pdv-rs-24-1";
    EXPECT_EQ(ACCESS_PDVISH->Fetch(SHPI.PO_KODU), LevelOk);
    EXPECT_EQ(SHPI.KOD.clipped(), "PDV-RS-24-1");
    SHPK.SIFRA = "ae";
    EXPECT_EQ(ACCESS_PDVKSH->Fetch(SHPK.PO_SIFRI), LevelOk);
    EXPECT_EQ(SHPK.NAZIV.clipped(), "Obrnuto obračunavanje");
}

TEST_F(TemplateTest, EachTemplateHasTheLayoutOfItsCompanyTable) {
    EXPECT_EQ(layoutOf(SHPK), layoutOf(PK));
    EXPECT_EQ(layoutOf(SHPI), layoutOf(PI));
    // The POPDV template has the company list's fields and primary key; the
    // company list adds its order-number key.
    const std::string company = layoutOf(POPDV);
    EXPECT_EQ(company.rfind(layoutOf(SHPOP), 0), 0u) << company;
}

// A company list filled from the template row by row keeps the codes it
// already holds, and reads in the annex's order by its order-number key.
TEST_F(TemplateTest, CompanyListFilledFromTheTemplateReadsInAnnexOrder) {
    OpenTables open{ACCESS_POPDVSH, ACCESS_POPDV};
    POPDV.clear();
    POPDV.ID = "7.2";
    POPDV.NAZIV = "Naziv firme";
    POPDV.REDBR = 67;
    ASSERT_EQ(ACCESS_POPDV->Insert(), LevelOk);
    ASSERT_EQ(ACCESS_POPDVSH->Set(SHPOP.PO_ID, false), LevelOk);
    int refused = 0;
    while (ACCESS_POPDVSH->Next() == LevelOk) {
        POPDV.ID = SHPOP.ID.clipped();
        POPDV.NAZIV = SHPOP.NAZIV.clipped();
        POPDV.REDBR = SHPOP.REDBR.value();
        if (ACCESS_POPDV->TryInsert() != LevelOk) ++refused;
    }
    EXPECT_EQ(refused, 1);
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(ACCESS_POPDV->Records(), 122);
    ASSERT_EQ(ACCESS_POPDV->Set(POPDV.PO_REDBR, false), LevelOk);
    int expected = 1;
    while (ACCESS_POPDV->Next() == LevelOk) {
        EXPECT_EQ(POPDV.REDBR.value(), expected);
        EXPECT_EQ(POPDV.ID.clipped(), popdvTemplate()[static_cast<size_t>(expected - 1)].code);
        if (expected == 67) EXPECT_EQ(POPDV.NAZIV.clipped(), "Naziv firme") << "the company's row stays";
        ++expected;
    }
    EXPECT_EQ(expected, 123);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM POPDV"), 122) << "in the company database";
}
