// The header form of a voucher of one warehouse. See voucher_header.h.
#include "modules/goods/voucher_header.h"

#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/ledger/vouchers.h"
#include "datalib/tables/stock/stock_tables.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/voucher_support.h"
#include "platform/db/scoped.h"
#include "platform/rt/date.h"
#include "platform/rt/text.h"
#include "platform/ui/library.h"

namespace dh::goodsrow {

using namespace dh::ui;

namespace {

// After a voucher is deleted: its ledger postings and ledger voucher header
// go with it, in one transaction.
void DeletePostings(const VoucherKey& v) {
    db::OpenTables open(ACCESS_GKPROMET, ACCESS_NALOZI);
    if (open.MakeUsable() != 0) return;
    InTransaction({ACCESS_GKPROMET.get(), ACCESS_NALOZI.get()}, v.Document(), [&](db::Transaction& tx) {
        tx.Step(1, "GKPROMET");
        db::Execute(*ACCESS_GKPROMET, "DELETE FROM GKPROMET WHERE VRSTA = ? AND DOKUMENT = ?", {v.mag, v.kind + v.broj});
        tx.Step(2, "NALOZI");
        db::Execute(*ACCESS_NALOZI, "DELETE FROM NALOZI WHERE VRSTA = ? AND DOKUMENT = ?", {v.mag, v.kind + v.broj});
    });
}

}  // namespace

VoucherHeaderForm::VoucherHeaderForm(std::string procedure, std::string kind)
    : Form(std::move(procedure), "Form NALOZIR", NALR, *RELATE_NALOZIR), kind_(std::move(kind)) {
    sheet_ = AddSheet(kind_ == "K" ? std::vector<std::string>{"&1) General", "&2) Prenos "}
                                   : std::vector<std::string>{"&1) General"});
    OnTab(sheet_, 0);
    mag_ = AddField("MAGACIN:", NALR.MAGACIN, "@n03");
    AddString(Binding::of(MAG.NAZIV), "@s30");
    broj_ = AddField("BROJ:", NALR.BROJ, "@s5");
    datum_ = AddField("DATUM:", NALR.DATUM, "@d6");
    AddField("OPIS:", NALR.OPIS, "@s30");
}

void VoucherHeaderForm::PrimeRecord() {
    NALR.MAGACIN = MAG.SIFRA;
    NALR.VRSTAKNJIZ = kind_;
    NALR.DATUM = rt::today();
}

int VoucherHeaderForm::Init() {
    const int rc = Form::Init();
    if (rc == 0 && Request() == ChangeRecord) Disable(broj_);
    return rc;
}

bool VoucherHeaderForm::Refused(int request) const {
    if ((request == ChangeRecord || request == DeleteRecord) && RefuseLockedForLimited()) return true;
    return request != InsertRecord && RefuseBeforeLockDate();
}

bool VoucherHeaderForm::CheckOpen() { return !Refused(Request()); }

bool VoucherHeaderForm::CheckDelete() { return !Refused(DeleteRecord); }

void VoucherHeaderForm::BeforeDisplay() {
    MAG.SIFRA = NALR.MAGACIN;
    if (ACCESS_MAGACINI->TryFetch(MAG.PO_SIFRI) != 0) MAG.NAZIV = "";
}

bool VoucherHeaderForm::CheckField(int entry, bool) {
    if (entry == mag_) {
        // A warehouse typed as a number shows with leading zeros; it must
        // exist (the table's own check and message).
        const std::string typed = NALR.MAGACIN.clipped();
        if (!typed.empty() && typed.find_first_not_of("0123456789") == std::string::npos)
            NALR.MAGACIN = NumericCode(typed, 3);
        return NALR.MAGACIN.clipped().empty() || RELATE_NALOZIR->Me->ValidateField(NALR.MAGACIN.number()) == 0;
    }
    if (entry == datum_) return CheckDate();
    return true;
}

bool VoucherHeaderForm::CheckDate() {
    const int32_t d = NALR.DATUM;
    if (d < ZKDATUM.get()) {
        const int32_t z = ZKDATUM.get();
        Refuse("ZABRANJENO JE KNJIŽENJE PRE " + rt::zeroPad(rt::day(z), 2) + "/" + rt::zeroPad(rt::month(z), 2) + "/" +
               rt::zeroPad(rt::year(z) % 100, 2));
        return false;
    }
    if (rt::year(d) != RAD_GOD.get()) {
        Refuse("GODINA KNJIŽENJA NIJE ISTA KAO I RADNA!");
        return false;
    }
    if (d > rt::today()) Refuse("Uneti datum je u budućnosti!");
    return true;
}

int RunVoucherHeader(VoucherHeaderForm& f, int request) {
    Library().Run(f);
    if (GLOBALRESPONSE == RequestCompleted && request == DeleteRecord) {
        const uint8_t answer = GLOBALRESPONSE;
        DeletePostings(VoucherKey::FromBuffer());
        GLOBALRESPONSE = answer;
    }
    return request;
}

}  // namespace dh::goodsrow
