// The stock across units. See whole_stock.h.
#include "modules/goods/stock/whole_stock.h"

#include <string>

#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/shop/shop_register.h"
#include "datalib/tables/stock/shop_stock.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/stock/location_prints.h"
#include "modules/goods/stock/stock_locations.h"
#include "modules/goods/stock/stock_views.h"
#include "platform/db/scoped.h"
#include "platform/db/sql.h"
#include "platform/ui/browse.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace dh::goodsrow {

namespace {

bool Retail(WholeStockFlavour f) { return f == WholeStockFlavour::RetailAndWholesale; }

const char* Title(WholeStockFlavour f) {
    return Retail(f) ? "STANJE ARTIKALA U MALOPRODAJI I VELEPRODAJI" : "STANJE ARTIKALA U VELEPRODAJI";
}

// One row per article over its units' rows in STAART: the catalogue's
// barcode, name and unit, the total quantity and value.
std::string FillSql(WholeStockFlavour f) {
    const std::string x = dh::db::sqlTableName(XSTAART_DAT.get());
    const char* price = Retail(f) ? "S.CENAM" : "S.CENAV";
    return "INSERT INTO " + x +
           " (ARTIKAL, BARCODE, NAZIV, JEDMERE, CENAV, TARIFA, CENAM, KAT1, KAT2, KAT3, UKKOLICINA, IZNOS)"
           " SELECT S.ARTIKAL, ALLART.BARCODE, ALLART.NAZIV, ALLART.JEDMERE, 0, '', 0, '', '', '',"
           " SUM(S.UKKOLICINA), SUM(" + std::string(price) + " * S.UKKOLICINA)"
           " FROM STAART S JOIN (SELECT ARTIKAL, BARCODE, NAZIV, JEDMERE FROM ARTIKLI WHERE SIFRAMAG = '099') ALLART"
           " ON ALLART.ARTIKAL = S.ARTIKAL" +
           (Retail(f) ? "" : " WHERE S.SHPRO > '100'") +
           " GROUP BY S.ARTIKAL, ALLART.BARCODE, ALLART.NAZIV, ALLART.JEDMERE";
}

class WholeStockList : public dh::goodsrow::ReadOnlyStockList {
public:
    explicit WholeStockList(WholeStockFlavour f)
        : ReadOnlyStockList(Retail(f) ? "BrowseCeoLager" : "BrowseCeoLagerV", Title(f), XSTAAR), flavour_(f) {
        AddTab({"&1) ARTIKAL", &XSTAAR.PO_ARTIKLI, false, dh::ui::LocatorKind::Incremental, &XSTAAR.ARTIKAL, "@s7"});
        AddTab({"&2) BARCODE", &XSTAAR.PO_BARCODE, false, dh::ui::LocatorKind::Incremental, &XSTAAR.BARCODE, "@s13"});
        AddTab({"&3) NAZIVU", &XSTAAR.PO_NAZIVU, false, dh::ui::LocatorKind::Incremental, &XSTAAR.NAZIV, "@s30"});
        AddColumn("ARTIKAL", XSTAAR.ARTIKAL, "@s7");
        AddColumn("BARCODE", XSTAAR.BARCODE, "@s13");
        AddColumn("NAZIV", XSTAAR.NAZIV, "@s30");
        AddColumn("J.M.", XSTAAR.JEDMERE, "@s3");
        AddColumn("STANJE", XSTAAR.UKKOLICINA, "@n-15.2", 'R');
        AddAction("&ISPIS", 0, [this] { Call([this] { PrintWholeStock(flavour_); }, dh::ui::ProcessRecord, true); });
        AddAction(Retail(f) ? "&VIDI STANJE" : "&VIDI STANJE PO MAGACINIMA", 0,
                  [this] { Call([this] { RunUnitStockList(flavour_); }); });
        AddQueryButton("&UPIT", query_);
        UseListFormats(Retail(f) ? "BrowseCeoLager" : "BrowseCeoLagerV");
    }

    // A negative total: red text and a red selection bar.
    void FormatRow(dh::ui::ListRow& row) override {
        MarkNegative(row, XSTAAR.UKKOLICINA.toDouble());
    }

private:
    WholeStockFlavour flavour_;
    dh::ui::QueryList query_{"BrowseCeoLagerM",
                             {{"ARTIKAL", "UPPER(XSTAAR:ARTIKAL)", "@s7"},
                              {"BARCODE", "UPPER(XSTAAR:BARCODE)", "@s13"},
                              {"NAZIV", "UPPER(XSTAAR:NAZIV)", "@s30"},
                              {"STANJE", "XSTAAR:UKKOLICINA", "@n15.2"},
                              {"VREDNOST", "XSTAAR:IZNOS", "@n-13.2"},
                              {"KATEGORIJA", "UPPER(XSTAAR:KAT1)", "@s30"},
                              {"GRUPA", "UPPER(XSTAAR:KAT2)", "@s30"},
                              {"PODGRUPA", "UPPER(XSTAAR:KAT3)", "@s30"}},
                             &Library().Ini()};
};

// The name of a unit: a code up to "100" is a shop, a higher one the
// warehouse "0" and its last two digits; empty when the register lacks it.
std::string UnitName(const std::string& unit) {
    if (unit <= "100") {
        PRO.SIFRA = unit;
        return ACCESS_PRODAV->TryFetch(PRO.PO_SIFRI) == 0 ? PRO.NAZIV.clipped() : std::string();
    }
    MAG.SIFRA = CodeOfLocation(unit);
    return ACCESS_MAGACINI->TryFetch(MAG.PO_SIFRI) == 0 ? MAG.NAZIV.clipped() : std::string();
}

class UnitStockList : public dh::goodsrow::ReadOnlyStockList {
public:
    explicit UnitStockList(WholeStockFlavour f)
        : ReadOnlyStockList(Retail(f) ? "BrowseDeoLager" : "BrowseDeoLagerV", "STANJE ARTIKLA", STAART) {
        AddRange(STAART.ARTIKAL, XSTAAR.ARTIKAL);
        AddTab({"&1) ŠIFRA", &STAART.PO_ARTIKLI, false, dh::ui::LocatorKind::Incremental, &STAART.SHPRO, "@s3"});
        AddString(dh::ui::Binding::of(XSTAAR.ARTIKAL), "@s7");
        AddString(dh::ui::Binding::of(XSTAAR.NAZIV), "@s30");
        AddString(dh::ui::Binding::of(XSTAAR.JEDMERE), "@s3");
        if (Retail(f)) {
            AddColumn("O.J.", STAART.SHPRO, "@N03");
            AddColumn("NAZIV O.J.", [] { return UnitName(STAART.SHPRO.clipped()); }, "@s25");
        } else {
            View().setSqlFilter("A.SHPRO > '100'");
            AddColumn("MAGACIN", [] { return CodeOfLocation(STAART.SHPRO.clipped()); }, "@N03");
            AddColumn("NAZIV MAGACINA", [] { return UnitName(STAART.SHPRO.clipped()); }, "@s30");
            AddColumn("CENA", STAART.CENAV, "@n15.2", 'R');
            AddNumberColumn("VREDNOST", [] { return STAART.CENAV.toDouble() * STAART.UKKOLICINA.toDouble(); },
                            "@n-15.2");
        }
        AddColumn("STANJE", STAART.UKKOLICINA, "@n-15.2", 'R');
        UseListFormats(Retail(f) ? "BrowseDeoLager" : "BrowseDeoLagerV");
    }
};

}  // namespace

void RunWholeStockList(WholeStockFlavour f) {
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
    XSTAART_DAT = dh::datalib::WorkTableName(Retail(f) ? "tmprob_svimp" : "tmprob_svivp");
    {
        dh::ui::ProgressWindow progress(Retail(f) ? "BrowseCeoLagerProgress" : "BrowseCeoLagerVProgress",
                                        Retail(f) ? "Executing query..." : "OBRADA U TOKU...");
        Library().Use(progress);
        progress.Open();
        ACCESS_XSTAART->TryCreateTable();
        dh::db::OpenTables open(ACCESS_XSTAART, ACCESS_STAART, RELATE_ARTIKLI);
        open.MakeUsable();
        if (ACCESS_XSTAART->Sql(FillSql(f)) != 0) {
            const dh::db::FileError& e = ACCESS_XSTAART->LastError();
            dh::ui::Refuse(e.text + " :" + e.driverCode);
        }
        progress.Shut();
    }
    {
        dh::db::OpenTables open(ACCESS_XSTAART, ACCESS_STAART, ACCESS_MAGACINI, ACCESS_PRODAV);
        WholeStockList w(f);
        Library().Run(w);
    }
    ACCESS_XSTAART->RemoveTable();
}

void RunUnitStockList(WholeStockFlavour f) {
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
    dh::db::OpenTables open(ACCESS_STAART, ACCESS_MAGACINI, ACCESS_PRODAV);
    UnitStockList w(f);
    Library().Run(w);
}

void PrintWholeStock(WholeStockFlavour f) {
    namespace rep = dh::report;
    using rep::Value;
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
    dh::db::OpenTables open(ACCESS_XSTAART);
    rep::Report r = LocationReport(
        {Retail(f) ? "IspisCeoLager" : "IspisCeoLagerV",
         "Report XSTAART",
         Title(f),
         true,
         false,
         {},
         24,
         {{"ARTIKAL", 0, 16, [] { return Value(XSTAAR.ARTIKAL.clipped()); }, "@s7"},
          {"BARCODE", 17, 28, [] { return Value(XSTAAR.BARCODE.clipped()); }, "@s13"},
          {"NAZIV ARTIKLA", 46, 58, [] { return Value(XSTAAR.NAZIV.clipped()); }, "@s30"},
          {"J.M.", 105, 9, [] { return Value(XSTAAR.JEDMERE.clipped()); }, "@s3"},
          {Retail(f) ? "VREDNOST SA PDVom" : "VREDNOST bez PDVa", 115, 36,
           [] { return Value(XSTAAR.IZNOS.toDouble()); }, "@n-13.2", true},
          {"STANJE", 155, 35, [] { return Value(XSTAAR.UKKOLICINA.toDouble()); }, "@n-15.2", true}}});
    rep::Band& t = r.total;
    t.name = "total";
    t.height = 8;
    t.add(rep::line(0, 1, r.paper.areaWidth(), 1));
    t.add(rep::text(80, 2.5, "UKUPNO:", 30, 4));
    t.add(rep::field(113, 2.5, 38, [] { return Value(XSTAAR.IZNOS.toDouble()); }, "@n-16.2"))
        .aligned(rep::Align::Right)
        .sum();
    r.orders = {"PO ŠIFRI", "PO BARCODU", "PO NAZIVU", "PO KATEGORIJI", "PO VREDNOSTI"};
    r.askTarget = false;
    dh::db::View v(XSTAAR);
    dh::report::ViewFeed feed(v);
    feed.order("+XSTAAR:ARTIKAL")
        .order("+XSTAAR:BARCODE")
        .order("+XSTAAR:NAZIV")
        .order("+XSTAAR:KAT1,+XSTAAR:KAT2,+XSTAAR:KAT3,+XSTAAR:NAZIV")
        .order("-XSTAAR:IZNOS");
    RunLocationReport(r, feed);
}

}  // namespace dh::goodsrow
