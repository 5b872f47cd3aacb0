// The period stock list window. See period_stock_list.h.
#include "modules/goods/stock/period_stock_list.h"

#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/categories.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/stock/stock_status.h"
#include "datalib/tables/vat/tax_rates.h"
#include "modules/goods/categories_windows.h"
#include "modules/goods/global_binding.h"
#include "modules/goods/goodsrow.h"
#include "modules/partners/sal_support.h"
#include "modules/goods/stock/stock_procedures.h"
#include "platform/ui/library.h"

namespace dh::goodsrow {

std::vector<dh::ui::QueryItem> PeriodStockQuery(bool full) {
    std::vector<dh::ui::QueryItem> q = {{"ARTIKAL", "UPPER(AST:ARTIKAL)", "@s7"},
                                        {"NAZIV", "UPPER(AST:NAZIV)", "@s30"},
                                        {"TARIFA", "AST:TARIFA", "@N03"},
                                        {"ULAZ", "AST:ULAZ", "@n-12.2"},
                                        {"IZLAZ", "AST:IZLAZ", "@n-12.2"},
                                        {"STANJE", "AST:STANJER", "@n-15.2"},
                                        {"DUGUJE", "AST:DUGUJE", "@n-17.2"},
                                        {"POTRAZUJE", "AST:POTRAZUJE", "@n-17.2"},
                                        {"SALDO", "AST:SALDOR", "@n-15.2"}};
    if (full) q.push_back({"NEMA PROMETA", "AST:DATUMZP", "@N1"});
    else q.push_back({"ZADNJA PROMENA", "AST:DATUMZP", "@d6"});
    q.insert(q.end(), {{"NIVELELACIJA", "AST:NIVEL", "@n1B"},
                       {"KAT1", "UPPER(AST:KAT1)", "@s30"},
                       {"KAT2", "UPPER(AST:KAT2)", "@s30"},
                       {"KAT3", "UPPER(AST:KAT3)", "@s30"},
                       {"SIFRA KATEGORIJE", "UPPER(AST:SHKAT)", "@s12"},
                       {"POREKLO", "UPPER(AST:POREKLO)", "@s30"},
                       {"BRAND", "UPPER(AST:PROIZVODJAC)", "@s30"},
                       {"OPIS ARTIKLA", "UPPER(AST:OPISART)", "@s40"},
                       {"STATUS", "AST:STATUS", "@n3"},
                       {"AKCIJA", "AST:AKCIJA", "@n3"},
                       {"HIT", "AST:HIT", "@n3"},
                       {"NOVO", "AST:NOVO", "@n3"},
                       {"ARHIVA", "AST:ARHIVA", "@n3"},
                       {"PRIKAZI", "AST:PRIKAZI", "@n3"},
                       {full ? "NOVI ARTIKAL" : "NOVART", "AST:NOVART", "@n3"}});
    if (full) q.push_back({"DOB-KUP", "ART:KUPACDOB", "@n05"});
    return q;
}

PeriodStockList::PeriodStockList(const PeriodStockListShape& shape)
    : Browse(shape.procedure, shape.caption, AST),
      full_(shape.full),
      query_("BrowseArtikliROB", shape.query.empty() ? PeriodStockQuery(shape.full) : shape.query, &Library().Ini()) {
    if (full_) Join(AAR, {{&AAR.ARTIKAL, &AST.ARTIKAL}});
    Join(PTA, {{&PTA.TARIFA, &AST.TARIFA}});
    if (full_) Join(ART, {{&ART.SIFRAMAG, &AST.SIFRAMAG}, {&ART.ARTIKAL, &AST.ARTIKAL}});
    AddPrompt("MAGACIN:");
    AddString(dh::ui::Binding::of(MAG.SIFRA), "@s3");
    AddString(dh::ui::Binding::of(MAG.NAZIV), "@s30");
    AddPrompt("KONTO:");
    AddString(dh::ui::Binding::of(MAG.SINTETIKA), "@s3");
    AddString(dh::ui::Binding::of(MAG.ANALITIKA), "@s5");
    AddPrompt("Od");
    AddString(BindGlobal(ODDATUMA), "@d6");
    AddPrompt("do");
    AddString(BindGlobal(DODATUMA), "@d6");
    AddTab({"&1) ARTIKAL", &AST.PO_ARTIKLU, false, dh::ui::LocatorKind::Incremental, &AST.ARTIKAL, "@s7"});
    AddTab({"&2) NAZIV", &AST.PO_NAZIVU, false, dh::ui::LocatorKind::Filter, &AST.NAZIV, "@s30"});
    AddTab({"&3) BARCODE", &AST.PO_BARCODE, false, dh::ui::LocatorKind::Incremental, &AST.BARCODE, "@s13"});
    AddRange(AST.SIFRAMAG, MAG.SIFRA);
    AddColumn("ARTIKAL", AST.ARTIKAL, "@s7");
    AddColumn("BARCODE", AST.BARCODE, "@s13");
    AddColumn("NAZIV", AST.NAZIV, "@s30");
    AddColumn("PDV%", PTA.STOPA, "@n6.2", 'R');
    AddColumn("JM", AST.JEDMERE, "@s3");
    AddColumn("CENA", AST.CENAVELIKO, "@n15.2", 'R');
    AddColumn("ULAZ", AST.ULAZ, "@n-12.2", 'R', "K O L I Č I N A");
    AddColumn("IZLAZ", AST.IZLAZ, "@n-12.2", 'R', "K O L I Č I N A");
    const int stanje = AddColumn("STANJE", AST.STANJER, "@n-15.2", 'R', "K O L I Č I N A");
    if (full_) EditInPlace(stanje);
    AddColumn("DUGUJE", AST.DUGUJE, "@n-17.2", 'R', "V R E D N O S T");
    AddColumn("POTRAZUJE", AST.POTRAZUJE, "@n-17.2", 'R', "V R E D N O S T");
    AddColumn("SALDO", AST.SALDOR, "@n-15.2", 'R', "V R E D N O S T");
    mark_ = AddIconColumn("N");
    AddPrompt(shape.purchasePrompt);
    AddString(dh::ui::Binding::of(AST.CENAMALO), "@n14.2b");
    if (full_) AddString(dh::ui::Binding::of(AST.OPISART), "@s40");
    for (dh::db::Field* f : {&AST.PROIZVODJAC, &AST.KAT1, &AST.KAT2, &AST.KAT3})
        AddString(dh::ui::Binding::of(*f), "@s30");
    if (full_) {
        AddTotal(AST.ULAZ, ukulaz_);
        AddTotal(AST.IZLAZ, ukizlaz_);
    }
    AddTotal(AST.DUGUJE, ukdug_);
    AddTotal(AST.POTRAZUJE, ukpot_);
    if (full_) {
        total("UKULAZ", ukulaz_);
        total("UKIZLAZ", ukizlaz_);
        total("UKKOL", ukkol_);
    }
    total("UKDUG", ukdug_);
    total("UKPOT", ukpot_);
    total("UKSTANJE", ukstanje_);
    HideStandardButtons = true;
    const dh::ui::Procedure print = shape.print;
    AddAction("&ISPIS", 0, [this, print] { run(print, true); }, false);
    AddAction("VIDI &KARTICU", 0, [this] { article(dh::partnerbook::Exported("KarticaROB")); });
    if (full_) {
        AddAction("&ATRIBUTI", 0, [this] { article(AtributiArtikla); });
        AddAction("&NALEPNICE", 0, [this] { run(dh::partnerbook::Exported("IspisNalepnicaPRO"), true); });
        AddAction("&EKSPORT >>> .txt", 0, [this] { run(ExportASTANJAROB, true); });
    }
    AddQueryButton("&UPIT", query_);
    UseListFormats(shape.procedure);
}

// Red for negative stock (before everything else), grey (in the full list)
// for an article without issues marked DECCENA 11; the mark where
// levelling is due.
void PeriodStockList::FormatRow(dh::ui::ListRow& row) {
    if (AST.STANJER.toDouble() < 0)
        row.colors = {dh::ui::kRed, dh::ui::kDefaultColor, dh::ui::kDefaultColor, dh::ui::kRed};
    else if (full_ && AST.DATUMZP == 1)
        row.colors = {dh::ui::kGrey, dh::ui::kDefaultColor, dh::ui::kDefaultColor, dh::ui::kGrey};
    row.icons[static_cast<size_t>(mark_)] = AST.NIVEL != 0 ? "~MARK.ICO" : "";
}

void PeriodStockList::TakeTotals() {
    ukkol_ = ukulaz_ - ukizlaz_;
    ukstanje_ = ukdug_ - ukpot_;
}

void PeriodStockList::total(const char* name, double& v) {
    AddPrompt(name);
    AddString(dh::ui::Binding::of(v, name), "@n-15.2");
}

// A called procedure with the query's filter, then the list read again.
void PeriodStockList::run(const dh::ui::Procedure& p, bool handQuery) {
    Call(p, dh::ui::NoRequest, handQuery);
    ResetList();
    Select(ListId());
}

// The row's article into the ARTIKLI buffer, then the call. The codes are
// set after the row is read again: the view's join to ARTIKLI blanks them
// for an article the warehouse has no row for, and the card must open for
// that article all the same.
void PeriodStockList::article(const dh::ui::Procedure& p) {
    Call(p, dh::ui::NoRequest, false, [] { LoadStockArticle(AST.SIFRAMAG.clipped(), AST.ARTIKAL.clipped()); });
    ResetList();
    Select(ListId());
}

}  // namespace dh::goodsrow
