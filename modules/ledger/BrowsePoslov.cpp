// BrowsePoslov: the entrepreneurs' book (PK-1) for the working period. It
// asks the period first (OdrediPeriod) and does not open unless that answers
// 1. The list shows the period's rows by entry number or by date, with the
// sum of every amount column over the period's rows below it (one SQL
// aggregate, read again whenever the rows can have changed) and "Saldo", the
// payments in less the payments out. The three prints put the book on paper
// whole or in its two halves.
#include <vector>

#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/entrepreneur_book.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

using namespace dh::ui;

class PoslovList : public Browse {
public:
    PoslovList() : Browse("BrowsePoslov", "PK-1 POSLOVNA KNJIGA", PK1) {
        View().addRange(PK1.DATUM, static_cast<int64_t>(ODDATUMA.get()), static_cast<int64_t>(DODATUMA.get()));
        AddTab({"Redni broj", &PK1.PORB, false, LocatorKind::Incremental, &PK1.RB, "@n05"});
        AddTab({"Datum", &PK1.PODATUMU, false, LocatorKind::Incremental, &PK1.DATUM, "@d5"});
        AddColumn("RB", PK1.RB, "@n05", 'R');
        AddColumn("Datum", PK1.DATUM, "@d5");
        AddColumn("Opis", PK1.OPIS, "@s20");
        const struct {
            const char* header;
            dh::db::DecimalField* f;
            const char* group;
        } columns[] = {
            {"Opsta stopa", &PK1.PRODROBE2, "PRIHOD OD DELATNOSTI (ROBA)"},
            {"pos. stopa", &PK1.PRODROBE1, "PRIHOD OD DELATNOSTI (ROBA)"},
            {"Bez PDV", &PK1.PRODROBE0, "PRIHOD OD DELATNOSTI (ROBA)"},
            {"Sa PDV", &PK1.PRODUSLUGA7, "PRIHOD OD USLUGA"},
            {"Bez PDV", &PK1.PRODUSLUGA0, "PRIHOD OD USLUGA"},
            {"Ostali prihodi", &PK1.OSTALIPRIHODI, ""},
            {"Svega prihod", &PK1.PRIHOD, ""},
            {"Obracunati", &PK1.PDV_OBRACUNATI, "PDV"},
            {"Prethodni", &PK1.PDV_PRETHODNI, "PDV"},
            {"Uplacen", &PK1.PDV_UPLACEN, "PDV"},
            {"Nab. vred. robe", &PK1.NABAVNAVREDNOST, ""},
            {"Vred. proizvoda", &PK1.VREDNOSTPROIZVODA, ""},
            {"RUC", &PK1.RUC, ""},
            {"Obrac. PDV", &PK1.OBRACUNATPDV, ""},
            {"Prodajna vred.", &PK1.PRODAJNAVREDNOST, ""},
            {"Troskovi 17", &PK1.TROSKOVIZARADA, ""},
            {"Troskovi 18", &PK1.TROSKOVIUSLUGA, ""},
            {"Fin. rashodi", &PK1.FINANSIJSKIRASHODI, ""},
            {"Svega rashodi", &PK1.RASHODI, ""},
            {"Uplata", &PK1.UPLATA, "Ziro racun"},
            {"Isplata", &PK1.ISPLATA, "Ziro racun"},
        };
        for (size_t i = 0; i < std::size(columns); ++i) {
            AddColumn(columns[i].header, *columns[i].f, "@n-15.2b", 'R', columns[i].group);
            AddTotal(*columns[i].f, totals_[i]);
        }
        const struct {
            const char* prompt;
            const char* picture;
        } panel[] = {
            {"Opsta stopa", "@n-16.2"},     {"Posebna stopa", "@n-16.2"},   {"Bez PDV", "@n-16.2"},
            {"Usluge sa PDV", "@n-15.2"},   {"Usluge bez PDV", "@n-15.2"},  {"Ostali prihodi", "@n-15.2"},
            {"Svega PRIHOD", "@n-17.2"},    {"Obracunati PDV", "@n-15.2"},  {"Prethodni PDV", "@n-15.2"},
            {"Uplacen PDV", "@n-15.2"},     {"Nabav. vred.", "@n-15.2"},    {"Vred. proizvoda", "@n-12.2"},
            {"RUC", "@n-12.2"},             {"Obracunat PDV", "@n-12.2"},   {"Prod. vrednost", "@n-12.2"},
            {"Troskovi", "@n-12.2"},        {"Doprinosi", "@n-12.2"},       {"Ostalo", "@n-13.2"},
            {"Svega RASHOD", "@n-15.2"},    {"Uplaceno", "@n-15.2"},        {"Isplaceno", "@n-15.2"},
        };
        for (size_t i = 0; i < std::size(panel); ++i) {
            AddPrompt(panel[i].prompt);
            AddString(Binding::of(totals_[i], panel[i].prompt), panel[i].picture);
        }
        AddPrompt("Saldo");
        AddString(Binding::of(saldo_, "Saldo"), "@n-17.2");
        SetUpdateProcedure(UpdatePoslov);
        AddAction("ISPIS", 0, [this] { if (Mode() != ViewRecord) Call(PKIspis); }, false, false);
        AddAction("ISPIS (prihodi)", 0, [this] { Call(IspisPrihodi); });
        AddAction("ISPIS (rashodi)", 0, [this] { Call(IspisRashodi); });
        UseListFormats("ledgerline");
        SetHelp("BrowsePoslov.htm");
    }
    void TakeTotals() override { saldo_ = totals_[19] - totals_[20]; }

private:
    double totals_[21] = {};
    double saldo_ = 0;
};

}  // namespace

void BrowsePoslov() {
    if (!dh::ledgerline::AskWorkingPeriod()) return;
    dh::db::OpenTables open(RELATE_Poslov, RELATE_Firma);
    PoslovList w;
    dh::ledgerline::Library().Run(w);
}

DH_EXPORT_PROCEDURE(ledgerline, BrowsePoslov);
