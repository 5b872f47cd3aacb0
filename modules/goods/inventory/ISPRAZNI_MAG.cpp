// ISPRAZNI_MAG: empties the warehouse of the new goods voucher in the NALOZIR
// buffer. See warehouse_emptying.h. The stock is summed over every journal
// line of the warehouse up to the voucher date, whatever voucher it belongs
// to, per article of the warehouse's article list; the emptying lines carry
// the voucher's warehouse, kind, number and date and the first 15 characters
// of its description. A failure rolls everything back and names the voucher,
// the step " #B " and the server's message.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/stock/vouchers.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/inventory/warehouse_emptying.h"
#include "modules/goods/voucher_support.h"
#include "platform/db/scoped.h"
#include "platform/rt/text.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace {

// S: per article its stock (STANJER) and value (SALDOR) up to the date.
const char* kEmptying =
    "INSERT INTO RMPROMET (LASTUSER, ARTIKAL, SIFRAMAG, VRSTAKNJIZ, NALOG, DATUM, VEZA, SINTPOG, GRUPA, SIMBOL, "
    "OPIS, DUGPOT, KOLICINA, CENA, CENAFAK, IZNOS, NIVKOL, KOMIT, RECNO, ULAZ, IZLAZ, DUGUJE, POTRAZUJE, TM) "
    "SELECT 44, S.ARTIKAL, ?, ?, ?, ?, '', '', 0, 19, ?, 'D', -S.STANJER, "
    "CASE WHEN S.STANJER <> 0 THEN S.SALDOR / S.STANJER ELSE 0 END, 0, -S.SALDOR, 0, '', NEWID(), -S.STANJER, 0, "
    "-S.SALDOR, 0, '000000' "
    "FROM (SELECT R.ARTIKAL, SUM(R.ULAZ - R.IZLAZ) AS STANJER, SUM(R.DUGUJE - R.POTRAZUJE) AS SALDOR "
    "FROM RMPROMET R JOIN ARTIKLI A ON A.SIFRAMAG = R.SIFRAMAG AND A.ARTIKAL = R.ARTIKAL "
    "WHERE R.SIFRAMAG = ? AND R.DATUM <= ? AND SUBSTR(A.ARTIKAL, 1, 1) <> '%' AND CHARINDEX('AVANS', A.NAZIV) = 0 "
    "GROUP BY R.ARTIKAL) S WHERE S.STANJER <> 0 OR S.SALDOR <> 0";

}  // namespace

void ISPRAZNI_MAG() {
    const auto v = dh::goodsrow::VoucherKey::FromBuffer();
    const int64_t datum = static_cast<int32_t>(NALR.DATUM);
    const std::string opis = dh::rt::sub(NALR.OPIS.clipped(), 1, 15);
    dh::ui::ProgressWindow progress("ISPRAZNI_MAG", "Executing query...");
    dh::goodsrow::Library().Use(progress);
    progress.Open();
    progress.Step(0, "Open Files...");
    dh::db::OpenTables open(ACCESS_ARTIKLI, ACCESS_RMPROMET);
    if (open.MakeUsable() != 0) return progress.Shut();
    progress.Step(25, "Obrada u toku...");
    dh::db::Transaction tx({ACCESS_RMPROMET.get()}, 1000, v.Document());
    if (!tx) {
        progress.Shut();
        return dh::ui::Refuse(tx.Failure());
    }
    if (ACCESS_RMPROMET->Sql(kEmptying, {v.mag, v.kind, v.broj, datum, opis, v.mag, datum}) != 0) {
        const dh::db::FileError& e = ACCESS_RMPROMET->LastError();
        const std::string failure = tx.Fail(dh::rt::clip(e.text) + " #B", e.driverMessage);
        progress.Shut();
        return dh::ui::Refuse(failure);
    }
    progress.Step(75);
    if (!tx.Commit()) {
        progress.Shut();
        return dh::ui::Refuse(tx.Failure());
    }
    progress.Step(100);
    progress.Shut();
}

DH_EXPORT_PROCEDURE(goodsrow, ISPRAZNI_MAG);
