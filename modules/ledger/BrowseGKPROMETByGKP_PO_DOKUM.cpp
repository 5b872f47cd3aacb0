// BrowseGKPROMETByGKP:PO_DOKUM: the posting list of the voucher in the NALOZI
// buffer. Lines are added, changed, viewed and deleted through IZBORFORMA.
// On closing it rebuilds the voucher's VAT records, writes the running
// totals into the voucher header and warns about lines that also belong to a
// subsidiary book.
#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/ledger/vouchers.h"
#include "datalib/tables/vat/vat_records.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"
#include "modules/ledger/voucher_support.h"
#include "platform/db/scoped.h"
#include "platform/rt/text.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"

namespace {

using namespace dh::ui;

class PostingList : public dh::ledger::VoucherLines {
public:
    PostingList() : VoucherLines("BrowseGKPROMETByGKP:PO_DOKUM") {
        SetUpdateProcedure(IZBORFORMA);
        AddAction("&ISPIS", 0, [this] { Call(IspisNaloga); }, false);
    }
    // With the totals, the lines on accounts that keep a subsidiary book: the
    // synthetic account's sub-ledger flag, or one of five accounts. A failed
    // read leaves the count as it was.
    void TakeTotals() override {
        if (auto n = dh::db::TrySelectNumber(
                *ACCESS_GKPROMET,
                "SELECT COUNT(*) FROM GKPROMET A LEFT JOIN SINTETIK S ON S.SINTETIKA = A.SINTETIKA "
                "WHERE A.VRSTA = ? AND A.DOKUMENT = ? AND (COALESCE(S.MODEL, 0) <> 0 "
                "OR A.SINTETIKA IN ('132', '133', '134', '120', '101'))",
                {dh::rt::clip(NAL.VRSTA.text()), dh::rt::clip(NAL.DOKUMENT.text())}))
            subLedger = static_cast<long>(*n);
    }
    long subLedger = 0;
};

// The prefix of the VAT record codes of one voucher: "G" and the voucher
// number padded to six characters, so that one voucher's prefix never
// begins the codes of another.
std::string VatPrefix() {
    const std::string n = dh::rt::clip(NAL.DOKUMENT.text());
    size_t chars = 0;  // characters, not bytes
    for (unsigned char c : n)
        if ((c & 0xC0) != 0x80) ++chars;
    return "G" + n + std::string(chars < 6 ? 6 - chars : 0, ' ');
}

void ShowStepError(const dh::db::FileError& e) {
    Refuse(e.driverCode + " #A " + e.driverMessage);
}

// The closing steps: VAT records, header totals, the sub-ledger warning.
void CloseVoucher(double debit, double credit, long subLedger) {
    const std::string vrsta = dh::rt::clip(NAL.VRSTA.text());
    const std::string dokument = dh::rt::clip(NAL.DOKUMENT.text());
    const std::string prefix = VatPrefix();
    auto& fm = *ACCESS_NALOZI;
    if (fm.Sql("DELETE FROM PDVEVID WHERE SUBSTR(DOKUMENT, 1, 7) = ?", {prefix}) != 0) {
        ShowStepError(fm.LastError());
    } else if (fm.Sql("INSERT INTO PDVEVID (TIP, DATUM, DOKUMENT, OPIS, RACUN, KOMITENT, PIB, IZNOS, OSNOVA1, "
                      "OSNOVA2, PDV1, PDV2, COMP, DATUM_K, DATUM_P, PRE1, PRE2, IZVOREPP, ZBIRNA, POJEDINACNA, "
                      "POZICIJAZBIRNA, CALCULATIONNUMBER) "
                      "SELECT IDPDV, DATUM, ? || CAST(ROW_NUMBER() OVER (ORDER BY DATUM, RECNO) AS TEXT), OPIS, "
                      "'', '', '', ROUND(DUGUJE, 2), 0, 0, 0, 0, 0, DATUM, DATUM, 0, 0, '', 0, 0, '', '' "
                      "FROM GKPROMET WHERE VRSTA = ? AND DOKUMENT = ? AND IDPDV <> 0",
                      {prefix, vrsta, dokument}) != 0) {
        ShowStepError(fm.LastError());
    }
    // The header totals; a failure here is not reported.
    fm.Sql("UPDATE NALOZI SET DUGUJE = ?, POTRAZUJE = ? WHERE VRSTA = ? AND DOKUMENT = ?",
           {debit, credit, vrsta, dokument});
    NAL.DUGUJE = debit;
    NAL.POTRAZUJE = credit;
    if (subLedger != 0)
        Refuse("U nalogu ima stavki koje imaju i pomoćne knjige, potrebno je da te stavke unesete i u pomoćne "
               "knjige!");
}

}  // namespace

void BrowseGKPROMETByGKP_PO_DOKUM() {
    dh::db::OpenTables open(RELATE_GKPROMET, RELATE_SINTETIK, RELATE_ANALITIK, RELATE_NALOZI, RELATE_PDVEVID);
    PostingList w;
    dh::ledgerline::Library().Run(w);
    if (!w.Opened()) return;
    // The VAT statements write PDVEVID, which the list itself never read.
    open.MakeUsable();
    w.BeforeDisplay();
    CloseVoucher(w.UKDUGUJE, w.UKPOTRAZUJE, w.subLedger);
}

[[maybe_unused]] static const bool kExported = dh::datalib::registerProcedure(
    "ledgerline", "BrowseGKPROMETByGKP:PO_DOKUM", [] { BrowseGKPROMETByGKP_PO_DOKUM(); });
