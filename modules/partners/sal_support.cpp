// What the sub-ledger voucher windows share. See sal_support.h.
#include "modules/partners/sal_support.h"

#include <map>
#include <mutex>
#include <random>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/partners/partner_tables.h"
#include "platform/rt/date.h"
#include "platform/rt/picture.h"
#include "platform/rt/text.h"
#include "platform/ui/frontend.h"

namespace dh::partnerbook {

std::string IZBVRSTAVEZE;
std::string IZBVEZA;
double IZBSALDO = 0;

bool ReservedNumber(std::string_view broj) {
    const std::string first = rt::upper(rt::sub(broj, 1, 1));
    return !first.empty() && first != " " && kReservedLetters.find(first) != std::string_view::npos;
}

std::string LogKey(std::string_view broj) { return "SAL" + rt::clip(broj); }

std::string LockDateText() {
    const int32_t d = ZKDATUM.get();
    return rt::zeroPad(rt::day(d), 2) + "." + rt::zeroPad(rt::month(d), 2) + "." + std::to_string(rt::year(d));
}

bool RefuseLockedForLimited() {
    if (!(GLO_LIMIT.get() != 0 && NLS.PROKNJ == 2)) return false;
    dh::ui::Refuse("Nemate pravo menjati zaključanu stavku!");
    return true;
}

bool RefuseBeforeLockDate(std::string_view prefix) {
    if (NLS.DATUM >= ZKDATUM.get()) return false;
    dh::ui::Refuse(std::string(prefix) + LockDateText() + " godine!");
    return true;
}

std::string NewLineId() {
    thread_local std::mt19937 rng{std::random_device{}()};
    std::uniform_int_distribution<int> pick(1, 999);
    return rt::format(static_cast<long long>(rt::today()), "@N05") +
           rt::format(static_cast<long long>(rt::clock()), "@N07") +
           rt::format(static_cast<long long>(pick(rng)), "@N03");
}

int AddVoucherColumns(dh::ui::Browse& list) {
    list.View().setSqlFilter(std::string(kHandMadeFilter));
    list.AddTab({"&1) Broj", &NLS.PO_BROJU, false, dh::ui::LocatorKind::Incremental, &NLS.BROJ, "@s6"});
    list.AddColumn("BROJ", NLS.BROJ, "@s6");
    list.AddColumn("DATUM", NLS.DATUM, "@d5", 'C');
    list.AddColumn("OPIS", NLS.OPIS, "@s30");
    list.AddColumn("DUGUJE", NLS.DUGUJE, "@n-17.2", 'R');
    list.AddColumn("POTRAZUJE", NLS.POTRAZUJE, "@n-17.2", 'R');
    list.AddNumberColumn("SALDO", [] { return NLS.DUGUJE - NLS.POTRAZUJE; }, "@n-17.2", 'R');
    return list.AddIconColumn();
}

void AddVoucherHeader(dh::ui::WindowManager& w) {
    w.C(w.AddString(dh::ui::Binding::of(NLS.BROJ), "@s6")).label = "BROJ:";
    w.C(w.AddString(dh::ui::Binding::of(NLS.DATUM), "@d5")).label = "DATUM:";
    w.C(w.AddString(dh::ui::Binding::of(NLS.OPIS), "@s30")).label = "OPIS:";
}

void HideRecordButtons(dh::ui::WindowManager& w) {
    for (const char* b : {"&Insert", "&Change", "&Delete", "&View"})
        if (const dh::ui::Control* c = w.Model().find(b)) w.Hide(c->id);
}

std::string VoucherStateIcon() { return NLS.PROKNJ == 0 ? "~DELETE.ICO" : "~MARK.ICO"; }

namespace {

std::mutex g_replaceMutex;
std::map<std::string, dh::ui::Procedure> g_replaced;  // by name in upper case

const dh::datalib::ProcedureExport* FindExport(const std::string& name) {
    if (const auto* p = dh::datalib::findExportedProcedure("partnerbook", name)) return p;
    for (const auto& lib : dh::datalib::exportedLibraries())
        if (const auto* p = dh::datalib::findExportedProcedure(lib.name, name)) return p;
    return nullptr;
}

}  // namespace

void ReplaceExported(const std::string& name, dh::ui::Procedure p) {
    std::lock_guard lock(g_replaceMutex);
    if (p)
        g_replaced[rt::upper(name)] = std::move(p);
    else
        g_replaced.erase(rt::upper(name));
}

dh::ui::Procedure Exported(std::string name) {
    return [name] {
        dh::ui::Procedure replaced;
        {
            std::lock_guard lock(g_replaceMutex);
            auto it = g_replaced.find(rt::upper(name));
            if (it != g_replaced.end()) replaced = it->second;
        }
        if (replaced) return replaced();
        if (const auto* p = FindExport(name)) return p->run();
        dh::ui::NotDefined(name);
    };
}

int CallExported(const std::string& name, int request) { return dh::ui::CallProcedure(Exported(name), request); }

}  // namespace dh::partnerbook
