// SveStavkeROB: every movement line of every warehouse dated in the
// working period ("ROBNO KNJIGOVODSTVO (SVE STAVKE)"), with the article's
// name, in the order of warehouse, article and date. The period is edited
// in the window itself (ODDATUMA and DODATUMA, by typing or from the
// calendar) and the list is read again at each change. Issue lines ('P'
// side) are red. Totals of the quantities and values over the lines that
// pass the period and the query, and their balances.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/stock/vouchers.h"
#include "modules/goods/global_binding.h"
#include "modules/goods/goodsrow.h"
#include "modules/partners/sal_support.h"
#include "modules/goods/stock/stock_procedures.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"

namespace {

class AllLinesList : public dh::ui::Browse {
public:
    AllLinesList() : Browse("SveStavkeROB", "ROBNO KNJIGOVODSTVO (SVE STAVKE)", RMP) {
        Join(ART, {{&ART.SIFRAMAG, &RMP.SIFRAMAG}, {&ART.ARTIKAL, &RMP.ARTIKAL}});
        from_ = AddEntry("OD DATUMA", dh::goodsrow::BindGlobal(ODDATUMA), "@d6");
        fromCalendar_ = AddButton("...");
        to_ = AddEntry("DO DATUMA", dh::goodsrow::BindGlobal(DODATUMA), "@d6");
        toCalendar_ = AddButton("...");
        AddTab({"&1) Artikal", &RMP.PO_SIFRI, false, dh::ui::LocatorKind::Incremental, &RMP.SIFRAMAG, "@s3"});
        AddColumn("DATUM", RMP.DATUM, "@d6", 'C');
        AddColumn("V", RMP.VRSTAKNJIZ, "@s2");
        AddColumn("NALOG", RMP.NALOG, "@s6");
        AddColumn("MAG", RMP.SIFRAMAG, "@N03");
        AddColumn("ARTIKAL", RMP.ARTIKAL, "@s7");
        AddColumn("NAZIV ARTIKLI", ART.NAZIV, "@s30");
        AddColumn("VEZA", RMP.VEZA, "@s7");
        AddColumn("SY", RMP.SIMBOL, "@n3", 'R');
        AddColumn("OPIS", RMP.OPIS, "@s16");
        AddColumn("CENA", RMP.CENA, "@n-15.2", 'R');
        AddColumn("ULAZ", RMP.ULAZ, "@n-15.2b", 'R', "K O L I Č I N A");
        AddColumn("IZLAZ", RMP.IZLAZ, "@n-15.2b", 'R', "K O L I Č I N A");
        AddColumn("DUGUJE", RMP.DUGUJE, "@n-15.2b", 'R', "V R E D N O S T");
        AddColumn("POTRAZUJE", RMP.POTRAZUJE, "@n-15.2b", 'R', "V R E D N O S T");
        AddTotal(RMP.ULAZ, ukulaz_);
        AddTotal(RMP.IZLAZ, ukizlaz_);
        AddTotal(RMP.DUGUJE, ukdug_);
        AddTotal(RMP.POTRAZUJE, ukpot_);
        for (auto [name, v] : {std::pair{"UKULAZ", &ukulaz_}, std::pair{"UKIZLAZ", &ukizlaz_},
                               std::pair{"SALDOK", &saldok_}, std::pair{"UKDUG", &ukdug_},
                               std::pair{"UKPOT", &ukpot_}, std::pair{"SALDOF", &saldof_}}) {
            AddPrompt(name);
            AddString(dh::ui::Binding::of(*v, name), "@n-15.2");
        }
        HideStandardButtons = true;
        AddQueryButton("&UPIT", query_);
        AddAction("&ISPIS", 0, [this] {
            Call(dh::partnerbook::Exported("IspisSveStavkeROB"), dh::ui::NoRequest, true);
            ResetList();
        });
        UseListFormats("SveStavkeROB");
        period();
    }

    void FormatRow(dh::ui::ListRow& row) override {
        if (RMP.DUGPOT.clipped() == "P")
            row.colors = {dh::ui::kRed, dh::ui::kDefaultColor, dh::ui::kDefaultColor, dh::ui::kRed};
    }
    void TakeTotals() override {
        saldok_ = ukulaz_ - ukizlaz_;
        saldof_ = ukdug_ - ukpot_;
    }
    // A date typed or picked: the list of the new period.
    void TakeEvent(const dh::ui::Event& e) override {
        const int c = e.control;
        if (e.kind != dh::ui::EventKind::Accepted || (c != from_ && c != to_ && c != fromCalendar_ && c != toCalendar_))
            return Browse::TakeEvent(e);
        if (c == fromCalendar_) {
            if (auto day = dh::ui::DateDialog(ODDATUMA)) ODDATUMA = *day;
        } else if (c == toCalendar_) {
            if (auto day = dh::ui::DateDialog(DODATUMA)) DODATUMA = *day;
        }
        period();
        ResetList();
    }

private:
    // The period as the server's condition on the lines.
    void period() {
        View().setSqlFilter("A.DATUM>=" + std::to_string(static_cast<long>(ODDATUMA)) +
                            " AND A.DATUM<=" + std::to_string(static_cast<long>(DODATUMA)));
    }

    int from_ = 0, to_ = 0, fromCalendar_ = 0, toCalendar_ = 0;
    double ukulaz_ = 0, ukizlaz_ = 0, ukdug_ = 0, ukpot_ = 0, saldok_ = 0, saldof_ = 0;
    dh::ui::QueryList query_{"KarticaROB",
                             {{"MAGACIN", "UPPER(RMP:SIFRAMAG)", "@s3"},
                              {"V", "UPPER(RMP:VRSTAKNJIZ)", "@s2"},
                              {"NALOG", "UPPER(RMP:NALOG)", "@s6"},
                              {"ARTIKAL", "UPPER(RMP:ARTIKAL)", "@s7"},
                              {"NAZIV ARTIKLA", "UPPER(ART:NAZIV)", "@s30"},
                              {"SIMBOL", "RMP:SIMBOL", "@n3"},
                              {"OPIS", "UPPER(RMP:OPIS)", "@s16"},
                              {"TM", "UPPER(RMP:TM)", "@s6"},
                              {"DUG-POT", "UPPER(RMP:DUGPOT)", "@s1"},
                              {"CENA", "RMP:CENA", "@n-15.2"},
                              {"ULAZ", "RMP:ULAZ", "@n-15.2"},
                              {"IZLAZ", "RMP:IZLAZ", "@n-15.2"},
                              {"DUGUJE", "RMP:DUGUJE", "@n-15.2"},
                              {"POTRAZUJE", "RMP:POTRAZUJE", "@n-15.2"},
                              {"KOMITENT", "UPPER(RMP:KOMIT)", "@s6"}},
                             &dh::goodsrow::Library().Ini()};
};

}  // namespace

void SveStavkeROB() {
    dh::db::OpenTables open(RELATE_ARTIKLI, ACCESS_RMPROMET);
    AllLinesList w;
    dh::goodsrow::Library().Run(w);
}

DH_EXPORT_PROCEDURE(goodsrow, SveStavkeROB);
