// The relations of the partner register, vehicles and drivers: what they
// protect, in which order, and that the catalogue resolves.
#include <gtest/gtest.h>

#include "datalib/system/tests/sys_fixture.h"

using namespace dh::db;

namespace {

class RelationsTest : public sys::SysTest {
protected:
    void SetUp() override {
        SysTest::SetUp();
        // The related tables exist in the database, as in a company database
        // in use (the relation manager's framing locks them).
        for (const char* label : {"DISPOZ", "VOZTANK", "VOZSERV", "SOFAKONT", "SKPROMET", "KAMOBR"}) {
            ASSERT_EQ(sys::table(label).file().TryOpen(), LevelOk) << label;
            sys::table(label).file().Close();
        }
        for (RelationManager* rm : {RELATE_NAZIVI.get(), RELATE_VOZILA.get(), RELATE_SOFERI.get()})
            ASSERT_EQ(rm->Open(), LevelOk);
        NAZ.clear();
        NAZ.ANALITIKA = "00001";
        NAZ.NAZIV1 = "Platilac";
        ASSERT_EQ(ACCESS_NAZIVI->Insert(), LevelOk);
        VOZ.clear();
        VOZ.SHVOZILA = "V1";
        ASSERT_EQ(ACCESS_VOZILA->Insert(), LevelOk);
        SOF.clear();
        SOF.SHSOFERA = "S1";
        ASSERT_EQ(ACCESS_SOFERI->Insert(), LevelOk);
    }
    void TearDown() override {
        for (RelationManager* rm : {RELATE_NAZIVI.get(), RELATE_VOZILA.get(), RELATE_SOFERI.get()}) rm->Close();
        SysTest::TearDown();
    }
    int deletePartner() {
        NAZ.ANALITIKA = "00001";
        EXPECT_EQ(ACCESS_NAZIVI->Fetch(NAZ.PO_KONTU), LevelOk);
        return RELATE_NAZIVI->Delete(false);
    }
    int deleteVehicle() {
        VOZ.SHVOZILA = "V1";
        EXPECT_EQ(ACCESS_VOZILA->Fetch(VOZ.PO_SHVOZILA), LevelOk);
        return RELATE_VOZILA->Delete(false);
    }
    int deleteDriver() {
        SOF.SHSOFERA = "S1";
        EXPECT_EQ(ACCESS_SOFERI->Fetch(SOF.PO_SHSOFERA), LevelOk);
        return RELATE_SOFERI->Delete(false);
    }
    std::string refusal() const {
        return sink.messages().empty() ? std::string() : sink.last().text;
    }
    static std::string referencedFrom(const char* table) {
        return std::string("This record is referenced from the file ") + table +
               ". This record cannot be deleted while these references exist.";
    }
};

TEST_F(RelationsTest, APartnerWhoPaysForATripCannotBeDeleted) {
    sys::addRow("DISPOZ", {{"REDBR", int64_t{1}}, {"PLATILAC", std::string("00001")}});
    EXPECT_NE(deletePartner(), LevelOk);
    EXPECT_EQ(shown().back(), 36);
    EXPECT_EQ(refusal(), referencedFrom("DISPOZ"));
    EXPECT_EQ(sys::countRows("NAZIVI"), 1);
}

TEST_F(RelationsTest, APartnerWhoOnlyOwnsAVehicleOrSellsFuelIsDeleted) {
    db().execute("UPDATE VOZILA SET SHVLASNIKA = '00001'");
    sys::addRow("VOZTANK", {{"SHVOZILA", std::string("V1")}, {"KM", int64_t{5}}, {"GDE", std::string("00001")}});
    EXPECT_EQ(deletePartner(), LevelOk);
    EXPECT_EQ(sys::countRows("NAZIVI"), 0);
    EXPECT_EQ(sys::countRows("VOZILA", "SHVLASNIKA = '00001'"), 1) << "rules none change nothing";
}

TEST_F(RelationsTest, RestrictionsAreTriedInRegistrationOrder) {
    sys::addRow("SKPROMET", {{"ANALITIKA", std::string("00001")}});
    EXPECT_NE(deletePartner(), LevelOk);
    EXPECT_EQ(refusal(), referencedFrom("SKPROMET"));
    sys::addRow("DISPOZ", {{"REDBR", int64_t{1}}, {"PLATILAC", std::string("00001")}});
    EXPECT_NE(deletePartner(), LevelOk);
    EXPECT_EQ(refusal(), referencedFrom("DISPOZ")) << "DISPOZ comes before SKPROMET";
}

TEST_F(RelationsTest, ChangingTheCodeOfAPartnerWithAnInterestCalculationIsRefusedAndUndone) {
    sys::addRow("KAMOBR", {{"ANALITIKA", std::string("00001")}, {"BROJ", int64_t{1}}});
    NAZ.ANALITIKA = "00001";
    ASSERT_EQ(ACCESS_NAZIVI->Fetch(NAZ.PO_KONTU), LevelOk);
    RELATE_NAZIVI->Save();
    NAZ.ANALITIKA = "00002";
    EXPECT_NE(RELATE_NAZIVI->Update(), LevelOk);
    EXPECT_EQ(shown().back(), 37);
    EXPECT_EQ(NAZ.ANALITIKA, "00001") << "the code is put back";
    EXPECT_EQ(sys::countRows("NAZIVI", "ANALITIKA = '00001'"), 1);

    // Changing another field of the same partner is never refused.
    ASSERT_EQ(ACCESS_NAZIVI->Fetch(NAZ.PO_KONTU), LevelOk);
    RELATE_NAZIVI->Save();
    NAZ.NAZIV1 = "Novo ime";
    EXPECT_EQ(RELATE_NAZIVI->Update(), LevelOk) << refusal();
}

TEST_F(RelationsTest, AVehicleWithFuelRowsIsRefusedNamingThemFirst) {
    sys::addRow("DISPOZ", {{"REDBR", int64_t{1}}, {"SHVOZILA", std::string("V1")}});
    EXPECT_NE(deleteVehicle(), LevelOk);
    EXPECT_EQ(refusal(), referencedFrom("DISPOZ"));
    sys::addRow("VOZTANK", {{"SHVOZILA", std::string("V1")}, {"KM", int64_t{5}}});
    EXPECT_NE(deleteVehicle(), LevelOk);
    EXPECT_EQ(refusal(), referencedFrom("VOZTANK"));
}

TEST_F(RelationsTest, ADriverWithTripOrdersIsKeptButAccountEntriesAreLeftToTheServer) {
    sys::addRow("SOFAKONT", {{"SHSOFERA", std::string("S1")}, {"DATUM", int64_t{1}}, {"RECNO", std::string("a")}});
    sys::addRow("DISPOZ", {{"REDBR", int64_t{1}}, {"SHSOFERA", std::string("S1")}});
    EXPECT_NE(deleteDriver(), LevelOk);
    EXPECT_EQ(refusal(), referencedFrom("DISPOZ"));
    db().execute("DELETE FROM DISPOZ");
    EXPECT_EQ(deleteDriver(), LevelOk);
    EXPECT_EQ(sys::countRows("SOFAKONT"), 1) << "nothing is done to the account entries";
}

TEST_F(RelationsTest, AVehicleOrDriverWithDependentRowsCannotBeRenumbered) {
    sys::addRow("VOZSERV", {{"SHVOZILA", std::string("V1")}, {"DATUM", int64_t{1}}, {"KM", int64_t{5}}});
    sys::addRow("DISPOZ", {{"REDBR", int64_t{1}}, {"SHSOFERA", std::string("S1")}});
    struct Case {
        RelationManager* rm;
        Field* code;
        Key* key;
        const char* from;
        const char* to;
        const char* table;
    };
    const std::vector<Case> cases = {
        {RELATE_VOZILA.get(), &VOZ.SHVOZILA, &VOZ.PO_SHVOZILA, "V1", "V2", "VOZILA"},
        {RELATE_SOFERI.get(), &SOF.SHSOFERA, &SOF.PO_SHSOFERA, "S1", "S2", "SOFERI"},
    };
    for (const Case& c : cases) {
        c.code->setText(c.from);
        ASSERT_EQ(c.rm->Me->Fetch(*c.key), LevelOk) << c.table;
        c.rm->Save();
        c.code->setText(c.to);
        sink.clear();
        EXPECT_NE(c.rm->Update(), LevelOk) << c.table;
        EXPECT_EQ(shown(), std::vector<int>{37}) << c.table;
        EXPECT_EQ(c.code->text(), c.from) << c.table << ": the code is put back";
        EXPECT_EQ(sys::countRows(c.table, std::string(c.code->column()) + " = ?", {std::string(c.from)}), 1) << c.table;
    }
    // The service record alone also keeps the vehicle from being deleted.
    EXPECT_NE(deleteVehicle(), LevelOk);
    EXPECT_EQ(refusal(), referencedFrom("VOZSERV"));
}

TEST_F(RelationsTest, ADriverWithOnlyAccountEntriesIsRenumberedWithoutTouchingThem) {
    sys::addRow("SOFAKONT", {{"SHSOFERA", std::string("S1")}, {"DATUM", int64_t{1}}, {"RECNO", std::string("a")}});
    SOF.SHSOFERA = "S1";
    ASSERT_EQ(ACCESS_SOFERI->Fetch(SOF.PO_SHSOFERA), LevelOk);
    RELATE_SOFERI->Save();
    SOF.SHSOFERA = "S2";
    EXPECT_EQ(RELATE_SOFERI->Update(), LevelOk) << refusal();
    EXPECT_EQ(sys::countRows("SOFERI", "SHSOFERA = 'S2'"), 1);
    EXPECT_EQ(sys::countRows("SOFAKONT", "SHSOFERA = 'S1'"), 1) << "left to the server";
}

// Registrations of one of the eight tables: those made (the other table is
// in the library) and those waiting for their table, counted by kind.
struct Registrations {
    int none = 0, restrict = 0, server = 0, plain = 0;
    bool operator==(const Registrations&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Registrations& r) {
    return o << "none " << r.none << ", restrict " << r.restrict << ", server " << r.server << ", plain " << r.plain;
}

TEST_F(RelationsTest, TheCatalogueHoldsEveryDefinitionAndPlainRegistration) {
    const std::vector<std::string> pending = dh::datalib::PendingSystemRelations();
    auto count = [&](const char* label) {
        Registrations r;
        for (const Relation& e : sys::table(label).relations().Relations()) {
            if (!e.isDefinition) ++r.plain;
            else if (e.deleteRule == RuleServer) ++r.server;
            else if (e.deleteRule == RuleRestrict) ++r.restrict;
            else ++r.none;
            if (e.isDefinition) EXPECT_EQ(e.updateRule, e.deleteRule) << label;
        }
        for (const std::string& line : pending) {
            if (line.rfind(std::string(label) + " -> ", 0) != 0) continue;
            if (line.find("(plain registration)") != std::string::npos) ++r.plain;
            else if (line.find("(restrict / restrict)") != std::string::npos) ++r.restrict;
            else if (line.find("(none / none)") != std::string::npos) ++r.none;
            else ++r.server;
        }
        return r;
    };
    const std::vector<std::pair<const char*, Registrations>> cases = {
        {"SOFERI", {.restrict = 1, .server = 1}}, {"SOFAKONT", {.plain = 1}},
        {"VOZILA", {.none = 1, .restrict = 3}},   {"VOZSERV", {.plain = 1}},
        {"VOZTANK", {.none = 1, .plain = 1}},     {"DISPOZ", {.none = 2, .plain = 3}},
        {"OPSTINE", {.plain = 2}},                {"NAZIVI", {.none = 16, .restrict = 14, .plain = 29}},
    };
    for (const auto& [label, expected] : cases) {
        ASSERT_GE(sys::table(label).relations().GetNbRelations(), 0);
        EXPECT_EQ(count(label), expected) << label;
    }
    // Among the eight tables, every registration has its counterpart on the
    // other side, and exactly one side of a pair holds the definition.
    const std::vector<const char*> eight = {"SOFERI", "SOFAKONT", "VOZILA", "VOZSERV",
                                            "VOZTANK", "DISPOZ",   "OPSTINE", "NAZIVI"};
    for (const char* label : eight)
        for (const Relation& e : sys::table(label).relations().Relations()) {
            const std::string other = e.related->Me->Record().label();
            if (std::find(eight.begin(), eight.end(), other) == eight.end()) continue;
            const Relation* back = e.related->GetRelation(sys::table(label).relations());
            ASSERT_NE(back, nullptr) << label << " -> " << other;
            EXPECT_NE(back->isDefinition, e.isDefinition) << label << " -> " << other;
        }
}

TEST_F(RelationsTest, TheCatalogueResolvesForEveryTableTheLibraryHas) {
    for (const char* label : {"SOFERI", "SOFAKONT", "VOZILA", "VOZSERV", "VOZTANK", "DISPOZ", "OPSTINE", "NAZIVI"}) {
        RelationManager& rm = sys::table(label).relations();
        ASSERT_NO_THROW(rm.GetNbRelations()) << label;
        for (const Relation& r : rm.Relations())
            for (const RelationLink& l : r.links) {
                EXPECT_EQ(l.mine->size(), l.other->size()) << l.mine->fullName() << " = " << l.other->fullName();
                EXPECT_TRUE(r.relatedKey->parts().front().field == l.other) << l.other->fullName();
            }
    }
    // Both sides of a relation know it.
    EXPECT_EQ(RELATE_NAZIVI->GetRelationType(*RELATE_DISPOZ), 1);
    EXPECT_EQ(RELATE_DISPOZ->GetRelationType(*RELATE_NAZIVI), 0);
    EXPECT_EQ(RELATE_VOZILA->GetRelationType(*RELATE_NAZIVI), 1);
    EXPECT_EQ(RELATE_SOFAKONT->GetRelationType(*RELATE_SOFERI), 0);
    EXPECT_EQ(RELATE_SOFERI->GetRelation(*RELATE_SOFAKONT)->deleteRule, RuleServer);
    // The shared tables without relations register none.
    EXPECT_EQ(RELATE_KURS->GetNbRelations(), 0);
    EXPECT_EQ(RELATE_MBASE->GetNbRelations(), 0);
}

TEST(PendingRelations, RelationsWaitOnlyForTablesTheLibraryLacks) {
    const auto pending = dh::datalib::PendingSystemRelations();
    for (const std::string& line : pending) {
        const std::string related = line.substr(line.find("-> ") + 3, line.find(' ', line.find("-> ") + 3) - line.find("-> ") - 3);
        EXPECT_EQ(findTable(related), nullptr) << line;
    }
    for (const std::string& line : pending) EXPECT_EQ(line.find("-> DISPOZ"), std::string::npos) << line;
}

}  // namespace
