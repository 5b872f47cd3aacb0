// What the partner balance windows share: the library-wide choices of their
// period dialogs, the per-user balance and open-item work tables they name,
// create and drop, and the fill of those tables from the sub-ledger entries.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/rt/shared_globals.h"

namespace dh::db {
class FileManager;
}
namespace dh::ui {
class ProgressWindow;
}

namespace dh::partnerbook {

// The synthetic account chosen in the period dialogs (three digits), one
// value for the whole process.
extern dh::rt::FixedTextGlobal Sintetika;
// The last due date of the due-date lists (a day number).
extern dh::rt::LongGlobal DoDatuma7;
// The range of partner codes of the group prints (five digits each), one
// value for the whole process, kept from one print to the next.
extern dh::rt::FixedTextGlobal ODANALITIKE;
extern dh::rt::FixedTextGlobal DOANALITIKE;
// The two accounts of the compensation proposal (three digits each): the
// account set off (ODSINTETIKE) and the one set against it (DOSINTETIKE).
extern dh::rt::FixedTextGlobal ODSINTETIKE;
extern dh::rt::FixedTextGlobal DOSINTETIKE;

// A work-table name by the libraries' rule: "#zzz_" + temporary (a table of
// the connection), or, when character 8 of OP_SISTEM is "X", the permanent
// "zzz_" + permanent + "_" + day number, clock and a random number.
std::string WorkName(std::string_view temporary, std::string_view permanent);

// One work table of a window, named in its name global (the name is kept,
// whatever the process-wide global holds later), created on the server,
// and closed and dropped when the object ends. The object belongs to the
// thread that made it.
class WorkTable {
public:
    WorkTable(dh::db::FileManager& file, dh::rt::FixedTextGlobal& nameGlobal, std::string name);
    ~WorkTable();
    WorkTable(const WorkTable&) = delete;
    WorkTable& operator=(const WorkTable&) = delete;
    // Puts this table's name back into its name global.
    void Name() const { global_ = name_; }
    const std::string& TableName() const { return name_; }

private:
    dh::db::FileManager& file_;
    dh::rt::FixedTextGlobal& global_;
    std::string name_;
};

// The balance table STANJA and the open-item table OSTAVKE of one window:
// named (the names are kept, whatever the process-wide name globals hold
// later), created on the server, and dropped when the object ends.
class BalanceTables {
public:
    BalanceTables(std::string stanja, std::string ostavke);
    ~BalanceTables();
    BalanceTables(const BalanceTables&) = delete;
    BalanceTables& operator=(const BalanceTables&) = delete;
    // Puts this window's names back into the name globals (before a call
    // that reads the tables through them).
    void Name() const;
    const std::string& Stanja() const { return stanja_.TableName(); }
    const std::string& Ostavke() const { return ostavke_.TableName(); }

private:
    WorkTable stanja_, ostavke_;
};

// Fills the window's STANJA and OSTAVKE (open, empty) from the entries of
// `account` dated from..to: one balance row per partner in the register, one
// open-item row per partner and link (every link, closed ones too), the
// invoice amount by the account's side, and on supplier accounts (first
// digit 4) the supplier's invoice number from a credit entry of the link and
// then from the costing document the link names. Each step that fails is
// shown with its tag; the others still run. `progress` (may be null)
// advances by step.
void FillBalances(const BalanceTables& tables, std::string_view account, int32_t from, int32_t to,
                  dh::ui::ProgressWindow* progress);

// Fills the proposal's KOMPENZ (open, empty) from the entries of account 1
// and account 2 dated from..to: one row per partner of the register with an
// entry on either account, its debit, credit and balance on each account
// and what remains when the two balances are added (PREBIJENO). A failure is
// shown with the tag " #B ".
void FillCompensation(const WorkTable& kompenz, std::string_view account1, std::string_view account2, int32_t from,
                      int32_t to);

// The period condition of the card and turnover lists in SQL over the
// entries columns under `alias` ("A."): DATUM from ODDATUMA to DODATUMA.
std::string PeriodSql(const std::string& alias);

// The due-date condition of the due-date lists in SQL over the entries
// columns under `alias` ("A."): VALUTA from DODATUMA to DoDatuma7.
std::string DueWindowSql(const std::string& alias);

// The exported procedure of that name (whichever library exports it), run
// in the caller's thread; while no library exports it, running it reports it
// as not defined (message 30) and answers cancelled. Lets a window call the
// windows of other parts of the library without linking to them.
std::function<void()> Named(std::string_view name);
// Runs Named(name) as a caller runs another window; returns the response.
int CallNamed(std::string_view name, int request = 0);

}  // namespace dh::partnerbook
