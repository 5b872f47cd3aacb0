// UpdateINROB: the header form of one inventory-count voucher (INROB) of
// the warehouse the list shows: warehouse, number, count date and
// description, and on insert the choice of how the new voucher's lines are
// filled ("Napuni popisane količine").
//
// A new voucher with fill option 1 or 2 gets one line per article of its
// warehouse (names with "AVANS" or "_" left out) at the article's wholesale
// price: the book quantity from every stock movement up to the count date,
// the counted quantity copied from it (1) or summed over the stock-take
// lines of the warehouse and date of all workers (2); lines with neither a
// book nor a counted quantity are dropped. The fill is one transaction: a
// failing step shows its tag and leaves the saved header without lines.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/stock/inventory.h"
#include "datalib/tables/stock/vouchers.h"
#include "modules/goods/goods_procedures.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/inventory/inventory_procedures.h"
#include "modules/goods/voucher_support.h"
#include "platform/db/scoped.h"
#include "platform/rt/date.h"
#include "platform/rt/picture.h"
#include "platform/rt/text.h"
#include "platform/ui/form.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace {

using namespace dh::ui;

constexpr const char* kLocked = "Nemate pravo menjati zaključane stavke!";
constexpr const char* kHint = "Datum inventara iz naloga popisa";

// The book side: receipts less issues of every movement of the article in
// the warehouse up to the count date (no lower bound), articles whose code
// begins with '%' or whose name holds "AVANS" left out.
constexpr const char* kBookSide =
    "UPDATE IRSTAV SET KOL_S = COALESCE((SELECT SUM(R.ULAZ) - SUM(R.IZLAZ) FROM RMPROMET R JOIN ARTIKLI A "
    "ON A.SIFRAMAG = R.SIFRAMAG AND A.ARTIKAL = R.ARTIKAL WHERE R.SIFRAMAG = IRSTAV.SIFRAMAG "
    "AND R.ARTIKAL = IRSTAV.ARTIKAL AND R.DATUM <= ? AND SUBSTR(A.ARTIKAL, 1, 1) <> '%' "
    "AND CHARINDEX('AVANS', A.NAZIV) = 0), 0) WHERE SIFRAMAG = ? AND BROJ = ?";
// The counted side from the stock-take lines of the warehouse and date.
constexpr const char* kTakenSide =
    "UPDATE IRSTAV SET KOL_P = COALESCE((SELECT SUM(S.KOLICINA) FROM POPMAGS S WHERE S.SIFRAMAG = IRSTAV.SIFRAMAG "
    "AND S.ARTIKAL = IRSTAV.ARTIKAL AND S.DATUM = ?), 0) WHERE SIFRAMAG = ? AND BROJ = ?";

// Fills the lines of the new voucher in the INROB buffer; a progress window
// shows each step with the elapsed time.
void FillLines() {
    const std::string w = INR.SIFRA.clipped(), n = INR.BROJ.clipped();
    const int option = INR.NAPUNI;
    const int64_t d = static_cast<int32_t>(INR.DATUM);
    dh::db::OpenTables open(ACCESS_IRSTAV, ACCESS_ARTIKLI, ACCESS_RMPROMET, ACCESS_POPMAGS);
    if (open.MakeUsable() != 0) return;
    ProgressWindow progress("UpdateINROB", "Executing query...");
    dh::goodsrow::Library().Use(progress);
    progress.Open();
    const int32_t started = dh::rt::clock();
    auto step = [&](int percent) {
        progress.Step(percent, "Obrada u toku... " +
                                   dh::rt::format(static_cast<long long>(dh::rt::clock() - started), "@T4"));
    };
    step(0);
    auto& irs = *ACCESS_IRSTAV;
    const dh::db::Params voucher = {w, n};
    dh::goodsrow::InTransaction({&irs}, "INV " + w + " " + n, [&](dh::db::Transaction& tx) {
        tx.Step(1, "#B");
        dh::db::Execute(irs,
                        "INSERT INTO IRSTAV (BROJ, SIFRAMAG, ARTIKAL, KOL_P, CENA_P, KOL_S, VRED_P, VRED_S) "
                        "SELECT ?, A.SIFRAMAG, A.ARTIKAL, 0, A.CENAVELIKO, 0, 0, 0 FROM ARTIKLI A "
                        "WHERE A.SIFRAMAG = ? AND CHARINDEX('AVANS', A.NAZIV) = 0 AND CHARINDEX('_', A.NAZIV) = 0",
                        {n, w});
        step(20);
        tx.Step(2, "#C");
        dh::db::Execute(irs, kBookSide, {d, w, n});
        dh::db::Execute(irs, "UPDATE IRSTAV SET VRED_S = KOL_S * CENA_P WHERE SIFRAMAG = ? AND BROJ = ?", voucher);
        step(40);
        if (option == 2) {
            tx.Step(3, "#D");
            dh::db::Execute(irs, kTakenSide, {d, w, n});
        } else {
            tx.Step(3, "#DD");
            dh::db::Execute(irs, "UPDATE IRSTAV SET KOL_P = KOL_S WHERE SIFRAMAG = ? AND BROJ = ?", voucher);
        }
        dh::db::Execute(irs, "UPDATE IRSTAV SET VRED_P = KOL_P * CENA_P WHERE SIFRAMAG = ? AND BROJ = ?", voucher);
        step(70);
        tx.Step(4, "#E");
        dh::db::Execute(irs, "DELETE FROM IRSTAV WHERE SIFRAMAG = ? AND BROJ = ? AND KOL_P = 0 AND KOL_S = 0", voucher);
        step(100);
    });
    progress.Shut();
}

class CountVoucherForm : public Form {
public:
    CountVoucherForm() : Form("UpdateINROB", "Form INROB", INR, *RELATE_INROB) {
        AddSheet({"&1) General"});
        // A code not in MAGACINI opens the warehouse pick list; cancelling
        // it keeps the focus on the code.
        mag_ = AddField("MAGACIN", INR.SIFRA, "@n03");
        AddLookup(mag_, Lookup{ACCESS_MAGACINI.get(), &MAG.PO_SIFRI, {{&MAG.SIFRA, &INR.SIFRA}}, BrowseMagaciniROB,
                               {{&INR.SIFRA, &MAG.SIFRA}}, "n03"});
        AddString(Binding::of(MAG.NAZIV), "@s30");
        broj_ = AddField("BROJ:", INR.BROJ, "@n05");
        datum_ = AddField("DATUM:", INR.DATUM, "@d6");
        hint_ = AddPrompt(kHint);
        AddField("OPIS:", INR.OPIS, "@s15");
        fill_ = AddOption("Napuni popisane količine", Binding::of(INR.NAPUNI),
                          {{"iz knjigovodstvenog stanja", "1"},
                           {"iz unetog popisa preko txt datoteke", "2"},
                           {"bez punjenja popisanih količina", "0"}});
    }
    void PrimeRecord() override {
        INR.SIFRA = MAG.SIFRA;
        INR.DATUM = dh::rt::today();
        INR.NAPUNI = 1;
    }
    bool CheckOpen() override {
        if (GLO_LIMIT.get() != 0 && INR.PROKNJ == 2) {
            Refuse(kLocked);
            return false;
        }
        return true;
    }
    bool CheckDelete() override { return CheckOpen(); }
    int Init() override {
        const int rc = Form::Init();
        if (rc != 0) return rc;
        if (Request() == ChangeRecord) {
            Disable(mag_);
            Disable(broj_);
        }
        Hide(fill_, Request() != InsertRecord);
        ShowHint();
        return 0;
    }
    void BeforeDisplay() override {
        MAG.SIFRA = INR.SIFRA;
        if (ACCESS_MAGACINI->TryFetch(MAG.PO_SIFRI) != 0) MAG.NAZIV = "";
    }
    void TakeAccepted(int control) override {
        if (control == fill_) {
            ShowHint();
            return;
        }
        Form::TakeAccepted(control);
    }
    bool CheckField(int entry, bool) override {
        if (entry == broj_) {
            INR.BROJ = dh::goodsrow::NumericCode(INR.BROJ.clipped(), 5);
            return true;
        }
        if (entry == datum_) return CheckDate();
        return true;
    }
    void TakeCompleted() override {
        if (Request() == InsertRecord && (INR.NAPUNI == 1 || INR.NAPUNI == 2)) FillLines();
    }

private:
    void ShowHint() { Hide(hint_, !(Request() == InsertRecord && INR.NAPUNI == 2)); }
    bool CheckDate() {
        const int32_t d = INR.DATUM;
        if (d < ZKDATUM.get()) {
            const int32_t z = ZKDATUM.get();
            Refuse("ZABRANJENO JE KNJIŽENJE PRE " + dh::rt::zeroPad(dh::rt::day(z), 2) + "/" +
                   dh::rt::zeroPad(dh::rt::month(z), 2) + "/" + dh::rt::zeroPad(dh::rt::year(z) % 100, 2));
            return false;
        }
        if (dh::rt::year(d) != RAD_GOD.get()) {
            Refuse("GODINA KNJIŽENJA NIJE ISTA KAO I RADNA!");
            return false;
        }
        return true;
    }

    int mag_ = 0, broj_ = 0, datum_ = 0, hint_ = 0, fill_ = 0;
};

}  // namespace

void UpdateINROB() {
    dh::db::OpenTables open(RELATE_INROB, ACCESS_MAGACINI);
    CountVoucherForm f;
    dh::goodsrow::Library().Run(f);
}

DH_EXPORT_PROCEDURE(goodsrow, UpdateINROB);
