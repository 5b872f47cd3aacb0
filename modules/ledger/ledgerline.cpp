// ledgerline: the general-ledger library. Its start and stop procedures and
// the two objects every window of the library works with: the error handler
// it reports through and the INI manager that keeps window positions.
//
// Until LEDGERLINE_INIT runs, the library uses its own error handler and its
// own INI manager on ".\ledgerline.INI" (bound to its file at first use, so
// that the working folder the program sets at start-up is the one used). The
// first LEDGERLINE_INIT fixes both objects for the life of the process; the
// caller owns what it passes and keeps it alive until the library unloads.
#include <atomic>
#include <mutex>
#include <string_view>

#include "datalib/runtime/exports.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"
#include "platform/db/registry.h"
#include "platform/rt/errors.h"
#include "platform/rt/ini.h"

namespace {

// The library's own objects, made when the library is loaded.
struct OwnObjects {
    dh::rt::ErrorClass errors;
    dh::rt::IniManager ini;
    std::once_flag iniBound;
    OwnObjects() { errors.Init(); }
    ~OwnObjects() { ini.Kill(); }
};

OwnObjects& own() {
    static OwnObjects o;
    return o;
}

// The objects in force: the library's own until the first start names others.
std::atomic<dh::rt::ErrorClass*> g_errors{nullptr};
std::atomic<dh::rt::IniManager*> g_ini{nullptr};
bool g_started = false;  // set by the first LEDGERLINE_INIT
bool g_stopped = false;  // set by the first LEDGERLINE_KILL; nothing reads it

// The tables whose file managers report through the library's error handler,
// in the order they are given it.
constexpr std::string_view kTables[] = {
    "EDOPUNE", "AKCPRO", "SOFERI", "Firma", "Poslov", "AARTIKLI", "ARTCENEM", "CENEVRS", "ARTCENEV", "MBASE",
    "BRAND", "VOZTANK", "DISPOZ", "CENEP", "MENJAKON", "IMENAKUPACA", "KAMOBR", "AKAT", "VKAM", "KAMPRO",
    "KAMSTA", "KONNAL", "INPROD", "IPSTAV", "INROB", "IRSTAV", "KATARTIK", "PRIRACUN", "IRACUNI", "MKALKUL",
    "MAGPOV", "NALOZIR", "Export", "IZVODI", "BKPROMET", "PRULKALK", "KONPRO", "ULKALKUL", "NAZNAP", "RACUNI",
    "Normativ", "Onalozi", "PRSTAVKE", "NORMK", "PROMETPR", "PRODAV", "ARTPROD", "PRARTPRO", "NALOZIP", "KONTPRO",
    "DIZVOD", "DSKPROM", "OVALUTE", "Plan", "OPSTINE", "KOOKVIR", "OStavkez", "ONalog", "PTARIFE", "ZStavke",
    "PRNalog", "LNALOG", "UNALOG", "ZNalog", "OTPREM", "Kulture", "Reprom", "ZASTAV", "Nazivi2", "LStavke",
    "UStavke", "SUSEN", "MAGACINI", "ARTIKLI", "IZBRACUN", "RMPROMET", "TIPEVID", "PDVEVID", "FKPOREZI", "BBSA",
    "SKPROMET", "SKPDEV", "SKMATIC", "NALOZIS", "SOFAKONT", "NAZIVI", "VOZILA", "KONSAL", "BUD5", "TRSUS",
    "BABS", "BPBS", "BPIR", "KIIF", "NOVTOK", "BS", "BU", "Bilans", "B1", "B3",
    "ANALITIK", "GKPROMET", "KLASE", "VOZSERV", "KNALOG", "NALOZI", "SINTETIK", "ZATVKART", "TRMESTA", "BIB",
    "BKI", "BNT", "BBSP", "BPR", "FAKTURE", "FPROMET", "ZKPDV", "ZOBRAC", "KOMPNAL", "KOMPSTA",
    "NORMBEZ", "NALFINSTANJE", "FAKREF", "ZMAG", "ZARTIKLI", "PNAZIV", "TRMESTAAlias", "SINTETIKAlias",
};
static_assert(std::size(kTables) == 128);

}  // namespace

namespace dh::ledgerline {

dh::rt::ErrorClass& CurrentErrors() {
    if (dh::rt::ErrorClass* e = g_errors.load()) return *e;
    return own().errors;
}

dh::rt::IniManager& CurrentIni() {
    if (dh::rt::IniManager* i = g_ini.load()) return *i;
    OwnObjects& o = own();
    std::call_once(o.iniBound, [&] { o.ini.Init(".\\ledgerline.INI"); });
    return o.ini;
}

void UseLibraryObjects(dh::ui::WindowManager& w) {
    w.Errors = &CurrentErrors();
    w.Ini = &CurrentIni();
}

}  // namespace dh::ledgerline

void LEDGERLINE_INIT(dh::rt::ErrorClass* errors, dh::rt::IniManager* ini) {
    if (g_started) return;
    g_started = true;
    if (errors) g_errors = errors;
    if (ini) g_ini = ini;
    dh::rt::ErrorClass& current = dh::ledgerline::CurrentErrors();
    // Only the calling thread's managers that exist already; attaching opens
    // nothing, so a table that does not exist yet is no error.
    for (std::string_view label : kTables) {
        const dh::db::TableEntry* e = dh::db::findTable(label);
        if (!e || !e->created()) continue;
        dh::db::AccessRefBase& ref = e->access();
        if (ref) ref->SetErrors(&current);
    }
}

void LEDGERLINE_KILL() {
    if (!g_stopped) g_stopped = true;
}

DH_EXPORT_LIBRARY(ledgerline, LEDGERLINE_INIT, LEDGERLINE_KILL);
