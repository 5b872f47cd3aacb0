// What the goods-voucher windows and the posting of goodsrow share: the
// identity of a voucher (warehouse, kind, number) and the names it gives
// its ledger document and transfer counterpart, the checks the voucher
// lists make before they open a voucher, and number texts.
//
// The caller must hold: the running thread's NALOZIR buffer.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/engine.h"
#include "platform/db/scoped.h"
#include "platform/rt/shared_globals.h"

namespace dh::goodsrow {

// A goods voucher: warehouse code, kind ("K" goods, "N" price levelling)
// and number, without trailing blanks.
struct VoucherKey {
    std::string mag, kind, broj;
    // The voucher in the NALOZIR buffer.
    static VoucherKey FromBuffer();
    // The name failures give the voucher: "001 K123".
    std::string Document() const { return mag + " " + kind + broj; }
    // The number of a transfer's counterpart voucher: "#" and the first
    // four characters of the number.
    std::string CounterpartNumber() const { return "#" + broj.substr(0, 4); }
};

// Runs `work` as one transaction over `tables` with a one-second lock wait,
// failures naming `document` and the step `work` is at, and commits. A
// failure to begin, of a statement or of the commit rolls everything back,
// shows its text and gives false.
bool InTransaction(const std::vector<dh::db::FileManager*>& tables, const std::string& document,
                   const std::function<void(dh::db::Transaction&)>& work);

// When a voucher's lines window closes: the header's totals from all its
// lines (a goods voucher: the debit and credit sums; a levelling voucher:
// the sum of the amounts, on the credit side for basis "H", else on the
// debit side), the entered state again when `changed`, and for an entered
// voucher the removal of its ledger postings; one transaction, the NALOZIR
// buffer updated. False after the message when it failed.
bool StoreVoucherTotals(const VoucherKey& v, bool changed, bool levelling);

// A warehouse code of three digits from its number (7 -> "007").
std::string WarehouseCode(int number);
// A value read by SQL as text (numbers written out, NULL empty) and as a
// number (0 for NULL or text that is no number).
std::string ValueText(const dh::db::SqlValue& v);
double ValueNumber(const dh::db::SqlValue& v);
// A number as plain decimal text, without grouping or trailing zeros.
std::string PlainNumber(double value);

// The identifier of a new stock line: today's day number (5 digits), the
// clock in hundredths (7), a random number 1..999 (3) and the first ten
// characters of the user's name GLO:NAME.
std::string NewLineId();

// Debit and credit of the voucher's contra lines (KONNAL) in key order,
// each running total brought to the hundredth after every addition; read
// on the contra lines' transaction connection.
std::pair<double, double> ContraTotals(const VoucherKey& v);

// The contra-line list "KONTIRANJE NALOGA GLAVNE KNJIGE" of the voucher in
// the NALOZIR buffer (warehouse, kind, number), run as `procedure`.
void RunContraLines(const std::string& procedure);

// The basis of the new price of the levelling fill, one value per process
// ("Po cenovniku", "Poslednja ulazna", "Poslednja izlazna", "Prosečna
// cena"); the fill's flag and article range are the library's ZBIRNA,
// ODARTIKLA and DOARTIKLA (goodsrow.h).
extern dh::rt::FixedTextGlobal VRSTANIVELACIJE;

// A cost-centre field of a form: rewritten as six digits; "000000" stands
// for none; a code not found, or `pick` (the lookup button), opens the cost
// centres' pick list and takes the pick. False when the pick was cancelled.
bool CheckCostCentre(dh::db::Field& tm, bool pick);

// The article pick list (IzaberiArtikalROB) for the journal line in the
// RMPROMET buffer, started at the line's warehouse and article (warehouse
// into the MAGACINI buffer); a pick goes into the line's warehouse and
// article and gives true.
bool PickLineArticle();

// The change of a levelled price in percent: new / old * 100 - 100 when
// both prices are not 0, else 0.
double PriceChangePercent(double oldPrice, double newPrice);

// The posting lock date ZKDATUM as dd.mm.yyyy.
std::string LockDateText();
// The checks before a voucher's lines are opened or it is posted, each with
// the error beep and its message; true when refused:
// a restricted user (GLO:LIMIT) and a locked voucher (NALR:PROKNJ 2, or
// the state given);
bool RefuseLockedForLimited();
bool RefuseLockedForLimited(int proknj);
// a voucher dated before the lock date ZKDATUM.
bool RefuseBeforeLockDate();

}  // namespace dh::goodsrow
