// What the sub-ledger voucher windows of partnerbook share: the rule on the
// numbers of hand-made vouchers, the posting lock date and its messages, the
// identifiers of new lines, and the calls of procedures that other parts of
// the library (or other libraries) export, made by their exported names.
//
// The caller must hold: the running thread's record buffers (NLS, SKP, KON).
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/ui/browse.h"
#include "platform/ui/window.h"

namespace dh::partnerbook {

// The first letters of the voucher numbers that other modules write into
// the sub-ledger; hand-made vouchers never begin with one of them.
inline constexpr std::string_view kReservedLetters = "FUTPIZ";
// The server-side filter that leaves such vouchers out of a list (the
// system's CHARINDEX ignores case, so "f00001" is left out as well).
inline constexpr std::string_view kHandMadeFilter = "CHARINDEX(SUBSTR(A.BROJ, 1, 1), 'FUTPIZ') = 0";

// True when the voucher number begins with a reserved letter, in any case.
bool ReservedNumber(std::string_view broj);

// The change-log key of a sub-ledger voucher: "SAL" and its number.
std::string LogKey(std::string_view broj);

// The posting lock date ZKDATUM as dd.mm.yyyy.
std::string LockDateText();
// "Nemate pravo menjati zaključanu stavku!" after the error beep when a
// restricted user (GLO:LIMIT) touches a locked voucher (NLS:PROKNJ 2);
// returns true when refused.
bool RefuseLockedForLimited();
// The error beep and `prefix` + the lock date + " godine!" when the voucher
// in the NLS buffer is dated before ZKDATUM; returns true when refused.
bool RefuseBeforeLockDate(std::string_view prefix);

// The identifier of a ledger line entered by hand: today's day number (5
// digits), the clock in hundredths (7) and a random number 1..999 (3).
std::string NewLineId();

// The voucher lists' shape over the NALOZIS buffer: hand-made vouchers only,
// tab "&1) Broj" in number order with an incremental locator, the columns
// number, date, description, debit, credit, balance and the state icon
// column, whose index it returns (see VoucherStateIcon).
int AddVoucherColumns(dh::ui::Browse& list);
// The voucher in the NALOZIS buffer shown above a list of its lines:
// "BROJ:", "DATUM:" and "OPIS:".
void AddVoucherHeader(dh::ui::WindowManager& w);
// Hides a read-only list's insert, change, delete and view buttons (after
// its Init).
void HideRecordButtons(dh::ui::WindowManager& w);
// The state icon of the voucher in the NLS buffer: "~MARK.ICO" once posted,
// "~DELETE.ICO" while entered.
std::string VoucherStateIcon();

// A procedure exported under `name`, looked up when it is called: first in
// partnerbook, then in any library loaded. A procedure that is not loaded
// shows the class library's "not defined" message and answers cancelled.
dh::ui::Procedure Exported(std::string name);
// Runs the exported procedure `name` with a request; returns GLOBALRESPONSE.
int CallExported(const std::string& name, int request = dh::ui::NoRequest);

// The open item chosen in the open-item pick list (IzaberiVezuSAL): its
// link kind, its link and its open balance (debit minus credit). One value
// per process, as the library's other dialog choices.
extern std::string IZBVRSTAVEZE;
extern std::string IZBVEZA;
extern double IZBSALDO;

// Tests only: puts a procedure of their own in place of an exported one
// (an empty procedure removes the replacement).
void ReplaceExported(const std::string& name, dh::ui::Procedure p);

}  // namespace dh::partnerbook
