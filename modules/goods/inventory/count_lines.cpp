// The lines window of an inventory-count voucher. See count_lines.h.
#include "modules/goods/inventory/count_lines.h"

#include <string>

#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/ledger/vouchers.h"
#include "datalib/tables/stock/inventory.h"
#include "datalib/tables/stock/vouchers.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/inventory/inventory_procedures.h"
#include "modules/goods/voucher_support.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"
#include "platform/ui/query.h"

namespace dh::goodsrow {

using namespace dh::ui;

CountDifference DifferenceOf(double counted, double book, double price) {
    CountDifference d;
    if (book > counted) d.manjak = book - counted;
    if (counted > book) d.visak = counted - book;
    d.manjakValue = d.manjak * price;
    d.visakValue = d.visak * price;
    return d;
}

namespace {

constexpr long kBlue = rgb(0, 0, 255);

std::vector<QueryItem> QueryFields(bool editable) {
    const QueryItem sifra{"SIFRA", "UPPER(IRS:ARTIKAL)", "@s7"}, kolp{"KOLICINA POPIS", "UPPER(IRS:KOL_P)", "@n-14.2"},
        kols{"KOLICINA KNJIGOVODSTVO", "UPPER(IRS:KOL_S)", "@n-14.2"},
        vredp{"VREDNOST POPIS", "UPPER(IRS:VRED_P)", "@n-14.2"},
        vreds{"VREDNOST KNJIGOVODSTVO", "UPPER(IRS:VRED_S)", "@n-14.2"}, naziv{"NAZIV", "UPPER(ART:NAZIV)", "@s30"},
        tarifa{"TARIFA PDV", "UPPER(ART:TARIFA)", "@N03"}, arhiva{"ARHIVA", "UPPER(ART:ARHIVA)", "@n3"},
        cena{"CENA", "UPPER(IRS:CENA_P)", "@n-14.2"}, kat{"KATEGORIJA", "UPPER(ART:SHKAT)", "@s12"};
    if (editable) return {sifra, kolp, kols, vredp, vreds, naziv, tarifa, arhiva, cena, kat};
    return {sifra, arhiva, naziv, tarifa, kat, kolp, kols, vredp, vreds, cena};
}

class CountLines : public Browse {
public:
    explicit CountLines(bool editable)
        : Browse(editable ? "InvRobStavke" : "VidiStavkeINVROB", "STAVKE NALOGA INVENTARA", IRS),
          query_(editable ? "InvRobStavke" : "VidiStavkeINVROB", QueryFields(editable), &Library().Ini()) {
        Join(ART, {{&ART.SIFRAMAG, &IRS.SIFRAMAG}, {&ART.ARTIKAL, &IRS.ARTIKAL}});
        AddRange(IRS.SIFRAMAG, INR.SIFRA);
        AddRange(IRS.BROJ, INR.BROJ);
        AddTab({"&1) Nalog", &IRS.PO_BROJU, false, LocatorKind::Incremental, &IRS.ARTIKAL, "@s7"});
        C(AddString(Binding::of(INR.BROJ), "@n05")).label = "BROJ:";
        C(AddString(Binding::of(INR.DATUM), "@d6")).label = "DATUM:";
        C(AddString(Binding::of(INR.OPIS), "@s15")).label = "OPIS:";
        AddColumn("", IRS.SIFRAMAG, "@n03");
        AddColumn("SIFRA", IRS.ARTIKAL, "@s7");
        AddColumn("NAZIV", ART.NAZIV, "@s30");
        AddColumn("PDV", ART.TARIFA, "@N03");
        AddColumn("J.M.", ART.JEDMERE, "@s3");
        AddColumn("CENA", IRS.CENA_P, "@n-14.2", 'R');
        AddColumn("KOLIČINA", IRS.KOL_P, "@n-14.2", 'R', "POPIS");
        AddColumn("VREDNOST", IRS.VRED_P, "@n-14.2", 'R', "POPIS");
        AddColumn("KOLIČINA", IRS.KOL_S, "@n-14.2", 'R', "KNJIGOVODSTVENO STANJE");
        AddColumn("VREDNOST", IRS.VRED_S, "@n-14.2", 'R', "KNJIGOVODSTVENO STANJE");
        AddNumberColumn("KOLIČINA", [] { return Row().visak; }, "@n-14.2b", 'R', "VISAK");
        AddNumberColumn("VREDNOST", [] { return Row().visakValue; }, "@n-14.2b", 'R', "VISAK");
        AddNumberColumn("KOLIČINA", [] { return Row().manjak; }, "@n-14.2b", 'R', "MANJAK");
        AddNumberColumn("VREDNOST", [] { return Row().manjakValue; }, "@n-14.2b", 'R', "MANJAK");
        for (auto& c : C(ListId()).columns) c.colored = true;
        if (editable) {
            C(AddString(Binding::of(UKPOP, "UKPOP"), "@n-17.2")).label = "POPIS";
            C(AddString(Binding::of(UKKNJIG, "UKKNJIG"), "@n-17.2")).label = "KNJIGOVODSTVENO STANJE";
        }
        C(AddString(Binding::of(UKVISAK, "UKVISAK"), "@n-17.2")).label = "VISAK";
        C(AddString(Binding::of(UKMANJAK, "UKMANJAK"), "@n-17.2")).label = "MANJAK";
        AddAction("&ISPIS", 0, [this] { Call(IspisInventaraROB); });
        AddQueryButton("&UPIT", query_);
        AddAction("&VIŠAK", 0, [this] { Call(IspisVisakROB); });
        AddAction("&MANJAK", 0, [this] { Call(IspisManjakROB); });
        if (editable) {
            deleteAll_ = AddAction("OBRIŠI STAVKE", 0, [this] { DeleteAll(); });
            Hide(deleteAll_);
            // Every line request, completed or not, takes the posting back
            // when the window closes.
            SetUpdateProcedure([this] {
                touched = true;
                UpdateIRSTAV();
            });
        }
        UseListFormats("goodsrow");
    }
    void FormatRow(ListRow& row) override {
        const CountDifference d = Row();
        if (d.manjakValue > 0)
            row.colors = {kRed, kDefaultColor, kDefaultColor, kRed};
        else if (d.visakValue > 0)
            row.colors = {kBlue, kDefaultColor, kDefaultColor, kBlue};
    }
    // The four value totals over every line the range and query admit.
    void TakeTotals() override {
        double pop = 0, knjig = 0, visak = 0, manjak = 0;
        const auto irs = IRS.save();
        const auto art = ART.save();
        try {
            View().forEach([&] {
                const CountDifference d = Row();
                pop += IRS.VRED_P;
                knjig += IRS.VRED_S;
                visak += d.visakValue;
                manjak += d.manjakValue;
                return true;
            });
            UKPOP = pop;
            UKKNJIG = knjig;
            UKVISAK = visak;
            UKMANJAK = manjak;
        } catch (const dh::db::DbError&) {
            // A failed read ends the pass: the totals stay as they were.
        }
        IRS.restore(irs);
        ART.restore(art);
    }
    void TakeAlertKey(int keyCode, int control) override {
        if (deleteAll_ != 0 && keyCode == key::CtrlD) {
            Hide(deleteAll_, false);
            return;
        }
        Browse::TakeAlertKey(keyCode, control);
    }

    bool touched = false;
    double UKPOP = 0, UKKNJIG = 0, UKVISAK = 0, UKMANJAK = 0;

private:
    static CountDifference Row() { return DifferenceOf(IRS.KOL_P, IRS.KOL_S, IRS.CENA_P); }

    // Removes every line of the voucher at once; the posting stays.
    void DeleteAll() {
        {
            ProgressWindow progress("DeleteIRSTAV", "Executing query...");
            Library().Use(progress);
            progress.Open();
            progress.Step(0, "Delete from irstav...");
            try {
                dh::db::Execute(*ACCESS_IRSTAV, "DELETE FROM IRSTAV WHERE SIFRAMAG = ? AND BROJ = ?",
                                {INR.SIFRA.clipped(), INR.BROJ.clipped()});
            } catch (const dh::db::DbError& e) {
                progress.Shut();
                Refuse(e.code + " # " + e.message);
            }
            progress.Shut();
        }
        Hide(deleteAll_);
        ResetList();
    }

    QueryList query_;
    int deleteAll_ = 0;
};

// Takes the posting of the voucher back: its inventory movements, ledger
// lines and ledger header go, and it is entered again (0); one transaction.
// The contra lines stay.
void TakePostingBack() {
    const VoucherKey v{INR.SIFRA.clipped(), "I", INR.BROJ.clipped()};
    const std::string document = "I" + v.broj;
    dh::db::OpenTables open(ACCESS_RMPROMET, ACCESS_GKPROMET, ACCESS_NALOZI, ACCESS_INROB);
    if (open.MakeUsable() != 0) return;
    const bool done = InTransaction(
        {ACCESS_RMPROMET.get(), ACCESS_GKPROMET.get(), ACCESS_NALOZI.get(), ACCESS_INROB.get()}, v.Document(),
        [&](dh::db::Transaction& tx) {
            tx.Step(1, "#rmp");
            dh::db::Execute(*ACCESS_RMPROMET, "DELETE FROM RMPROMET WHERE SIFRAMAG = ? AND VRSTAKNJIZ = 'I' AND NALOG = ?",
                            {v.mag, v.broj});
            tx.Step(2, "#gkp");
            dh::db::Execute(*ACCESS_GKPROMET, "DELETE FROM GKPROMET WHERE VRSTA = ? AND DOKUMENT = ?", {v.mag, document});
            tx.Step(3, "NALOZI");
            dh::db::Execute(*ACCESS_NALOZI, "DELETE FROM NALOZI WHERE VRSTA = ? AND DOKUMENT = ?", {v.mag, document});
            tx.Step(4, "INROB");
            dh::db::Execute(*ACCESS_INROB, "UPDATE INROB SET PROKNJ = 0 WHERE SIFRA = ? AND BROJ = ?", {v.mag, v.broj});
        });
    if (done) INR.PROKNJ = 0;
}

}  // namespace

void RunCountLines(bool editable) {
    bool touched = false;
    {
        dh::db::OpenTables open(RELATE_IRSTAV, ACCESS_ARTIKLI, ACCESS_INROB);
        if (open.MakeUsable() != 0) return;
        CountLines w(editable);
        Library().Run(w);
        touched = w.touched;
    }
    if (touched) TakePostingBack();
}

}  // namespace dh::goodsrow
