// A small list-and-form pair over test tables, and the fixture that runs
// them through the scripted driver on a fresh database.
//
//   UIGRAD   towns: code (five digits), name, region code, amount, status
//   UIREGION regions: code (three digits), name
//   BrowseGradovi  the town list (two tabs, colours, icons, totals, query)
//   UpdateGradovi  the town form (region lookup, Ctrl+H, refused save)
//   BrowseRegioni  the region list, used as the form's pick list
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/registry.h"
#include "platform/testing/testdb.h"
#include "platform/ui/scripted_driver.h"

struct UIGRAD : dh::db::Table {
    dh::db::FixedText SIFRA{this, "SIFRA", 5};
    dh::db::Text NAZIV{this, "NAZIV", 31};
    dh::db::FixedText REGION{this, "REGION", 3};
    dh::db::Real IZNOS{this, "IZNOS"};
    dh::db::Byte STATUS{this, "STATUS"};
    dh::db::Key PO_SIFRI{this, "PO_SIFRI", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SIFRA}};
    dh::db::Key PO_NAZIVU{this, "PO_NAZIVU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&NAZIV, &SIFRA}};
    UIGRAD() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(UIGRAD, UIG)

struct UIREGION : dh::db::Table {
    dh::db::FixedText SIFRA{this, "SIFRA", 3};
    dh::db::Text NAZIV{this, "NAZIV", 31};
    dh::db::Key PO_SIFRI{this, "PO_SIFRI", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SIFRA}};
    UIREGION() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(UIREGION, UIR)

namespace uitest {

// The procedures of the pair.
void BrowseGradovi();
void UpdateGradovi();
void BrowseRegioni();
// A run over every town under a progress window with Cancel; leaves the
// number of towns it read in g_processed.
void ObradaGradova();
extern long g_processed;

struct Grad {
    std::string sifra, naziv, region;
    double iznos = 0;
    int status = 0;
};
// Writes rows (in a thread of their own, as every window does).
void seedTowns(const std::vector<Grad>& rows);
void seedRegions(const std::vector<std::pair<std::string, std::string>> rows);
// Towns 00001 .. n named "Grad i" in region 001 with amount i.
std::vector<Grad> manyTowns(int n);
// Reads a town by code; empty name when missing.
Grad town(const std::string& sifra);
long townCount();

}  // namespace uitest

// A fresh database, the scripted driver as the front end, failures of the
// driver reported as test failures.
class UiTest : public dh::testing::DbTest {
protected:
    void SetUp() override;
    void TearDown() override;
    dh::ui::ScriptedDriver driver;
};
