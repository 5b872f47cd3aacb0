// UpdateNALOZIR: the form of one goods voucher header (NALOZIR, kind "K")
// of the warehouse the list shows. Besides the common header (see
// voucher_header.h), a number of fewer than five characters may name the
// warehouse the goods are transferred into (tab "&2) Prenos "); a number of
// five has no transfer. Deleting a voucher (refused while it has lines) also
// removes its general-ledger trace. A new voucher whose number begins with
// "-" empties the warehouse (ISPRAZNI_MAG). A new voucher may take over the
// lines of a dispatch note of its warehouse as issue lines ("Preuzmi stavke
// sa otpremnice"); the note is then marked taken and the voucher's
// description names it ("$", book, "-", number), and a changed voucher that
// names a note takes its lines over again. Each take-over is one
// transaction.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/stock/stock_tables.h"
#include "modules/goods/voucher_header.h"
#include "modules/goods/voucher_procedures.h"
#include "modules/goods/voucher_support.h"
#include "modules/partners/sal_support.h"
#include "platform/db/scoped.h"
#include "platform/rt/text.h"
#include "platform/ui/window.h"

namespace {

using namespace dh::ui;

// The dispatch note a description names: "$", the book as two digits, "-"
// and the number as five digits; false when it names none.
bool NoteOfDescription(const std::string& opis, int& book, long& number) {
    if (opis.size() < 9 || opis[0] != '$') return false;
    try {
        book = std::stoi(opis.substr(1, 2));
        number = std::stol(opis.substr(4, 5));
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

std::string NoteText(int book, long number) {
    return dh::rt::zeroPad(book, 2) + "-" + dh::rt::zeroPad(static_cast<int>(number), 5);
}

// Takes the lines of dispatch note book/number over into the voucher as
// issue lines (mark 49), replacing those it took over before, marks the note
// taken on the voucher's date and names it in the voucher's description:
// all or nothing. False after the message when it failed.
bool TakeOverNote(const dh::goodsrow::VoucherKey& v, int book, long number) {
    dh::db::OpenTables open(ACCESS_RMPROMET, ACCESS_NOTP, ACCESS_NALOZIR);
    if (open.MakeUsable() != 0) return false;
    const int64_t datum = static_cast<int32_t>(NALR.DATUM);
    const std::string opis = "$" + NoteText(book, number);
    const bool done = dh::goodsrow::InTransaction(
        {ACCESS_RMPROMET.get(), ACCESS_NOTP.get(), ACCESS_NALOZIR.get()}, v.Document(), [&](dh::db::Transaction& tx) {
            tx.Step(1, "RMPROMET");
            dh::db::Execute(*ACCESS_RMPROMET,
                            "DELETE FROM RMPROMET WHERE SIFRAMAG = ? AND VRSTAKNJIZ = ? AND NALOG = ? AND LASTUSER = 49",
                            {v.mag, v.kind, v.broj});
            tx.Step(2, "RMPROMET");
            dh::db::Execute(*ACCESS_RMPROMET,
                            "INSERT INTO RMPROMET (LASTUSER, ARTIKAL, SIFRAMAG, VRSTAKNJIZ, NALOG, DATUM, VEZA, SINTPOG, "
                            "GRUPA, SIMBOL, OPIS, DUGPOT, KOLICINA, CENA, CENAFAK, IZNOS, NIVKOL, KOMIT, RECNO, ULAZ, "
                            "IZLAZ, DUGUJE, POTRAZUJE, TM) "
                            "SELECT 49, S.ARTIKAL, S.SIFRAMAG, ?, ?, ?, ?, '', 0, 0, SUBSTR(N.OPIS, 1, 15), 'P', "
                            "S.KOLICINA, S.CENA, 0, S.KOLICINA * S.CENA, 0, '', NEWID(), 0, S.KOLICINA, 0, "
                            "S.KOLICINA * S.CENA, '000000' FROM OTPSTAV S JOIN NOTP N ON N.KNJIGA = S.KNJIGA "
                            "AND N.BROJ = S.BROJ WHERE S.KNJIGA = ? AND S.BROJ = ?",
                            {v.kind, v.broj, datum, dh::rt::zeroPad(static_cast<int>(number), 6),
                             static_cast<int64_t>(book), static_cast<int64_t>(number)});
            tx.Step(3, "NOTP");
            dh::db::Execute(*ACCESS_NOTP, "UPDATE NOTP SET DATUMF = ? WHERE KNJIGA = ? AND BROJ = ?",
                            {datum, static_cast<int64_t>(book), static_cast<int64_t>(number)});
            tx.Step(4, "NALOZIR");
            dh::db::Execute(*ACCESS_NALOZIR,
                            "UPDATE NALOZIR SET OPIS = ? WHERE MAGACIN = ? AND VRSTAKNJIZ = ? AND BROJ = ?",
                            {opis, v.mag, v.kind, v.broj});
        });
    if (done) NALR.OPIS = opis;
    return done;
}

class GoodsVoucherForm : public dh::goodsrow::VoucherHeaderForm {
public:
    GoodsVoucherForm() : VoucherHeaderForm("UpdateNALOZIR", "K") {
        C(Number()).tip =
            "Unesite broj naloga.\nNapomena: Ako se vrsi i prenos u drugi magacin\nu broj unesite najvise 5 "
            "karaktera.\nAko praznite ceo magacin nalog pocinje sa -";
        takeOver_ = AddCheck("Preuzmi stavke sa otpremnice", Binding::of(takeOverValue, "PREUZMI"));
        pick_ = AddButton("Izaberi otpremnicu");
        AddString(Binding::of(BROJOTPREMNICE, "BROJOTPREMNICE"), "@s10");
        OnTab(Sheet(), 1);
        AddPrompt("Prenos u drugi magacin");
        transfer_ = AddField("Magacin u koji se vrši prenos:", NALR.LASTUSER, "@n02B");
        EndTab();
    }
    int Init() override {
        const int rc = VoucherHeaderForm::Init();
        if (rc != 0) return rc;
        ShowTransfer();
        // The take-over is offered on insert, and on change of a voucher
        // that took a note over which still exists.
        bool offered = Request() == InsertRecord;
        if (Request() == ChangeRecord && NoteOfDescription(NALR.OPIS.clipped(), book, number)) {
            NOTP.KNJIGA = book;
            NOTP.BROJ = static_cast<int32_t>(number);
            if (ACCESS_NOTP->TryFetch(NOTP.PO_BROJU) == 0) {
                offered = true;
                BROJOTPREMNICE = NoteText(book, number);
            } else {
                Refuse("Nema otpremnice sa tim brojem!");
            }
        }
        Hide(takeOver_, !offered);
        if (Request() == ViewRecord) Disable(pick_);
        Hide(pick_, takeOverValue == 0);
        return 0;
    }
    void TakeAccepted(int control) override {
        if (control == takeOver_) {
            Hide(pick_, takeOverValue == 0);
            return;
        }
        if (control == pick_) {
            NOTP.clear();
            if (CallProcedure(dh::partnerbook::Exported("IzaberiOTPROB"), SelectRecord) == RequestCompleted) {
                book = NOTP.KNJIGA;
                number = NOTP.BROJ;
                BROJOTPREMNICE = NoteText(book, number);
                picked = true;
            }
            return;
        }
        VoucherHeaderForm::TakeAccepted(control);
    }
    bool CheckField(int entry, bool finalPass) override {
        if (!VoucherHeaderForm::CheckField(entry, finalPass)) return false;
        if (entry == Number()) ShowTransfer();
        return true;
    }

private:
    // A counterpart number keeps four characters of the number: a number of
    // five has no transfer.
    void ShowTransfer() {
        const bool five = NALR.BROJ.clipped().size() >= 5;
        if (five) NALR.LASTUSER = 0;
        Hide(transfer_, five);
    }

    int transfer_ = 0, takeOver_ = 0, pick_ = 0;

public:
    int takeOverValue = 0;
    bool picked = false;
    int book = 0;
    long number = 0;
    std::string BROJOTPREMNICE;
};

}  // namespace

void UpdateNALOZIR() {
    const int request = GLOBALREQUEST;
    dh::db::OpenTables open(RELATE_NALOZIR, ACCESS_MAGACINI, ACCESS_NOTP);
    GoodsVoucherForm f;
    dh::goodsrow::RunVoucherHeader(f, request);
    if (GLOBALRESPONSE != RequestCompleted) return;
    if (request == InsertRecord && NALR.BROJ.clipped().rfind('-', 0) == 0)
        CallProcedure(dh::partnerbook::Exported("ISPRAZNI_MAG"));
    const auto v = dh::goodsrow::VoucherKey::FromBuffer();
    if (f.takeOverValue != 0 && ((request == InsertRecord && f.picked) || request == ChangeRecord)) {
        // A changed voucher takes over the note its description names.
        int book = f.book;
        long number = f.number;
        if (request == ChangeRecord && !NoteOfDescription(NALR.OPIS.clipped(), book, number)) book = -1;
        NOTP.KNJIGA = book;
        NOTP.BROJ = static_cast<int32_t>(number);
        if (book >= 0 && ACCESS_NOTP->TryFetch(NOTP.PO_BROJU) != 0)
            Refuse("Otpremnica broj " + NoteText(book, number) + " ne postoji!");
        else if (book >= 0)
            TakeOverNote(v, book, number);
    }
    GLOBALRESPONSE = RequestCompleted;
}

DH_EXPORT_PROCEDURE(goodsrow, UpdateNALOZIR);
