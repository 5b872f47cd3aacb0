// UpdatePoslov: the form of one row of the entrepreneurs' book (Poslov), on
// the PK1 buffer. After every event of the form the three computed columns
// (total income, sales value, total expenses) are worked out again from the
// buffer and shown, so a value typed into one of them is replaced at once.
// No field is checked; a taken entry number is refused by the unique key.
#include <tuple>

#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/entrepreneur_book.h"
#include "modules/ledger/entrepreneur_book.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"
#include "platform/ui/library.h"

namespace {

using namespace dh::ui;

class PoslovForm : public dh::ledgerline::LedgerForm {
public:
    PoslovForm() : LedgerForm("UpdatePoslov", "POSLOVNA KNJIGA PK-1", PK1, *RELATE_Poslov) {
        SetHelp("UpdatePoslov.htm");
        const int sheet = AddSheet({"General", "PRIHOD", "PDV", "RASHOD", "ZIRO-RACUN"});
        OnTab(sheet, 0);
        C(AddField("RB", PK1.RB, "@n05")).tip = "Redni broj";
        AddField("Datum", PK1.DATUM, "@d5");
        AddField("Nalog", PK1.NALOG, "@s7");
        AddField("Opis", PK1.OPIS, "@s20");
        AddFlag("K", PK1.TIP);
        OnTab(sheet, 1);
        AddPrompt("PRIHODI OD DELATNOSTI");
        AddPrompt("od prodaje dobara");
        Amount("po opstoj stopi", PK1.PRODROBE2, "4a", "Prodaja robe po tar. 2");
        Amount("po posebnoj stopi", PK1.PRODROBE1, "4b", "Prodaja robe po tar.1");
        Amount("bez PDV", PK1.PRODROBE0, "5", "Prodaja bez PP");
        AddPrompt("od izvrsenih usluga");
        Amount("sa PDV", PK1.PRODUSLUGA7, "6a", "Prodaja usluga sa PP");
        Amount("bez PDV", PK1.PRODUSLUGA0, "6b");
        Amount("ostali prihodi", PK1.OSTALIPRIHODI, "7");
        Amount("SVEGA PRIHOD", PK1.PRIHOD, "(4+5+6+7)");
        OnTab(sheet, 2);
        Amount("PDV Obracunati", PK1.PDV_OBRACUNATI);
        Amount("PDV Prethodni", PK1.PDV_PRETHODNI);
        Amount("PDV Uplacen", PK1.PDV_UPLACEN);
        OnTab(sheet, 3);
        Amount("Nab. vrednost", PK1.NABAVNAVREDNOST, "10", "Nabavna vrednost robe");
        Amount("Vred. proizvoda", PK1.VREDNOSTPROIZVODA, "11");
        Amount("RUC", PK1.RUC, "12");
        Amount("Obracunati PP", PK1.OBRACUNATPDV, "13", "Obracunati porez");
        Amount("Prod. vrednost", PK1.PRODAJNAVREDNOST, "10+12+13");
        AddPrompt("ili");
        AddPrompt("11+13");
        Amount("Troskovi", PK1.TROSKOVIZARADA, "15");
        Amount("Doprinosi", PK1.TROSKOVIUSLUGA, "16");
        Amount("Otali rashodi", PK1.FINANSIJSKIRASHODI, "17", "Ostali rashodi");
        Amount("Rashodi", PK1.RASHODI, "10+15+16+17");
        OnTab(sheet, 4);
        Amount("Uplata", PK1.UPLATA);
        Amount("Isplata", PK1.ISPLATA);
        EndTab();
    }
    void TakeEvent(const Event& e) override {
        LedgerForm::TakeEvent(e);
        if (!Closing()) dh::ledgerline::ComputeBookRow();
    }

private:
    // An amount entry, the label printed under it and its hint.
    void Amount(std::string_view prompt, dh::db::DecimalField& f, std::string_view below = {},
                std::string_view hint = {}) {
        const int id = AddField(prompt, f, "@n-15.2");
        if (!hint.empty()) C(id).tip = std::string(hint);
        if (!below.empty()) AddPrompt(below);
    }
};

}  // namespace

void UpdatePoslov() {
    PoslovForm f;
    dh::ledgerline::Library().Run(f);
}

DH_EXPORT_PROCEDURE(ledgerline, UpdatePoslov);
