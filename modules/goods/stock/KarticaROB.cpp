// KarticaROB: the goods card "ROBNA KARTICA" of the article in the ARTIKLI
// buffer (its warehouse and code) for the period ODDATUMA..DODATUMA: every
// journal line of the period with its partner's name, receipts before
// issues within a day, issues in red, and the period's totals of quantity
// and value below. Nothing before the period is carried in. The dates are
// edited in the window (they are the process-wide period); the buttons print
// the card and open its totals by voucher, link, partner, cost centre and
// day. The windows it opens get the ARTIKLI and MAGACINI buffers as the card
// got them and the current journal line in the RMPROMET buffer.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/system/partners.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/stock/stock_tables.h"
#include "modules/goods/global_binding.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/stock/card_procedures.h"
#include "modules/goods/stock/card_windows.h"
#include "modules/partners/partner_balances.h"
#include "modules/partners/sal_support.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/frontend.h"

namespace {

using namespace dh::ui;
using dh::partnerbook::Exported;

class GoodsCard : public Browse {
public:
    GoodsCard() : Browse("KarticaROB", "ROBNA KARTICA", RMP) {
        Join(NAZ, {{&NAZ.ANALITIKA, &RMP.KOMIT}});
        AddRange(RMP.SIFRAMAG, ART.SIFRAMAG);
        AddRange(RMP.ARTIKAL, ART.ARTIKAL);
        AddTab({"&1) Datum", &RMP.PO_SIFRI, false, LocatorKind::Incremental, &RMP.DATUM, "@d5."});
        C(AddString(Binding::of(ART.SIFRAMAG), "@s3")).label = "MAGACIN:";
        C(AddString(Binding::of(ART.ARTIKAL), "@s7")).label = "ARTIKAL:";
        AddString(Binding::of(ART.NAZIV), "@s30");
        AddString(Binding::of(ART.JEDMERE), "@s3");
        C(AddString(Binding::of(ART.TARIFA), "@s3")).label = "PDV:";
        C(AddString(Binding::of(ART.CENAVELIKO), "@n15.2")).label = "CENA:";
        from_ = AddEntry("Od:", dh::goodsrow::BindGlobal(ODDATUMA), "@d6.");
        fromCal_ = AddButton("Od ...");
        to_ = AddEntry("Do:", dh::goodsrow::BindGlobal(DODATUMA), "@d6.");
        toCal_ = AddButton("Do ...");
        AddColumn("DATUM", RMP.DATUM, "@d5.", 'C');
        AddColumn("V", RMP.VRSTAKNJIZ, "@s1", 'C');
        AddColumn("NALOG", RMP.NALOG, "@s5");
        AddColumn("K-D", RMP.KOMIT, "@n05b", 'R');
        AddColumn("SY", RMP.SIMBOL, "@n02", 'C');
        AddColumn("TM", RMP.TM, "@s6", 'C');
        AddColumn("OPIS", RMP.OPIS, "@s15");
        AddColumn("CENA", RMP.CENA, "@n-14.2", 'R');
        AddColumn("ULAZ", RMP.ULAZ, "@n-14.2B", 'R', "K O L I Č I N A");
        AddColumn("IZLAZ", RMP.IZLAZ, "@n-14.2B", 'R', "K O L I Č I N A");
        AddColumn("DUGUJE", RMP.DUGUJE, "@n-17.2B", 'R', "V R E D N O S T");
        AddColumn("POTRAZUJE", RMP.POTRAZUJE, "@n-17.2B", 'R', "V R E D N O S T");
        AddColumn("NAZIV KUPCA-DOBAVLJACA", NAZ.NAZIV1, "@s30");
        AddTotal(RMP.ULAZ, UKULAZ);
        AddTotal(RMP.IZLAZ, UKIZLAZ);
        AddTotal(RMP.DUGUJE, UKDUG);
        AddTotal(RMP.POTRAZUJE, UKPOT);
        C(AddString(Binding::of(UKULAZ, "UKULAZ"), "@n-15.2")).label = "ULAZ:";
        C(AddString(Binding::of(UKIZLAZ, "UKIZLAZ"), "@n-15.2")).label = "IZLAZ:";
        C(AddString(Binding::of(SALDOK, "SALDOK"), "@n-15.2")).label = "STANJE:";
        C(AddString(Binding::of(UKDUG, "UKDUG"), "@n-15.2")).label = "DUGUJE:";
        C(AddString(Binding::of(UKPOT, "UKPOT"), "@n-15.2")).label = "POTRAZUJE:";
        C(AddString(Binding::of(SALDOF, "SALDOF"), "@n-15.2")).label = "SALDO:";
        AddAction("&ISPIS", 0, [this] { Hand(IspisKarticeROB, true); });
        AddAction("ISPIS &KD", 0, [this] { Hand(IspisKarticeROBKD, true); });
        AddAction("ZBIR PO KOMITENTIMA", 0, [this] { Hand(KarticaRobKD); });
        AddAction("ZBIR PO NALOGU", 0, [this] { Hand(KarticaROBNalog); });
        AddAction("ZBIR PO VEZI", 0, [this] { Hand(KarticaROBVeza); });
        AddAction("ZBIR PO TM", 0, [this] { Hand(Exported("KarticaROBTrMesto")); });
        AddAction("GP", 0, [this] { Hand(Exported("IspisGPobrazac")); }, true, false);
        AddAction("ZBIR PO DANU", 0, [this] { Hand(KarticaROBDan); });
        AddQueryButton("&UPIT", query_);
        UseListFormats("goodsrow");
        Limit();
    }
    void FormatRow(ListRow& row) override {
        if (RMP.DUGPOT.clipped() == "P") dh::goodsrow::PaintRowRed(*this, row);
    }
    void TakeTotals() override {
        SALDOK = UKULAZ - UKIZLAZ;
        SALDOF = UKDUG - UKPOT;
    }
    void TakeEvent(const Event& e) override {
        if (e.kind == EventKind::Accepted &&
            (e.control == from_ || e.control == to_ || e.control == fromCal_ || e.control == toCal_)) {
            if (e.control == fromCal_ || e.control == toCal_) {
                auto& g = e.control == fromCal_ ? ODDATUMA : DODATUMA;
                const auto d = DateDialog(g.get());
                if (!d) return;
                g = *d;
            }
            Limit();
            ResetList();
            Select(ListId());
            return;
        }
        Browse::TakeEvent(e);
    }

private:
    // The period as the dates now stand, on the server's side.
    void Limit() { View().setSqlFilter(dh::partnerbook::PeriodSql("A.")); }
    // Runs a procedure opened from the card with the card's article and
    // warehouse in their buffers, as the card got them.
    void Hand(const ::dh::ui::Procedure& p, bool handQuery = false) {
        const auto article = ART.save();
        const auto warehouse = MAG.save();
        Call(p, NoRequest, handQuery);
        ART.restore(article);
        MAG.restore(warehouse);
    }

    int from_ = 0, fromCal_ = 0, to_ = 0, toCal_ = 0;
    double UKULAZ = 0, UKIZLAZ = 0, UKDUG = 0, UKPOT = 0, SALDOK = 0, SALDOF = 0;
    QueryList query_{"KarticaROB",
                     {{"DATUM", "RMP:DATUM", "@d6."},
                      {"V", "UPPER(RMP:VRSTAKNJIZ)", "@s1"},
                      {"NALOG", "UPPER(RMP:NALOG)", "@s6"},
                      {"K-D", "UPPER(RMP:KOMIT)", "@s5"},
                      {"VEZA", "UPPER(RMP:VEZA)", "@s6"},
                      {"SIMBOL", "RMP:SIMBOL", "@n02"},
                      {"TM", "UPPER(RMP:TM)", "@s6"},
                      {"OPIS", "UPPER(RMP:OPIS)", "@s15"},
                      {"DUG-POT", "UPPER(RMP:DUGPOT)", "@s1"},
                      {"CENA", "RMP:CENA", "@n-14.2"},
                      {"ULAZ", "RMP:ULAZ", "@n-14.2"},
                      {"IZLAZ", "RMP:IZLAZ", "@n-14.2"},
                      {"DUGUJE", "RMP:DUGUJE", "@n-17.2"},
                      {"POTRAZUJE", "RMP:POTRAZUJE", "@n-17.2"},
                      {"NAZIV KUPCA-DOBAVLJACA", "UPPER(NAZ:NAZIV1)", "@s30"}},
                     &dh::goodsrow::Library().Ini()};
};

}  // namespace

void KarticaROB() {
    dh::db::OpenTables open(RELATE_ARTIKLI, ACCESS_RMPROMET, ACCESS_NAZIVI, ACCESS_MAGACINI);
    GoodsCard w;
    dh::goodsrow::Library().Run(w);
}

DH_EXPORT_PROCEDURE(goodsrow, KarticaROB);
