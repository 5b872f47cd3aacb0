// partnerbook: the partner library's start and stop. The library object
// keeps its error handler and INI manager (".\partnerbook.INI" until a caller
// hands over its own) and gives them to every window of the library. The
// first start also starts the incoming-costing and shop libraries (costline,
// shopline), the first stop stops them; they are reached through the
// registry of exported libraries, so a program that does not link them
// simply has nothing to start there.
#include <iterator>
#include <string_view>

#include "datalib/runtime/exports.h"
#include "modules/partners/partnerbook.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

// The tables whose file managers report through the library's error handler,
// in the order they are given it.
constexpr std::string_view kTables[] = {
    "AARTIKLI", "AINC", "AKAT", "AKCPRO", "ANALITIK", "AOSTAVKE", "ARTCENEM", "ARTCENEV",
    "ARTIKLI", "ARTPROD", "AZNALK", "AZPROMET", "BKPROMET", "BRAND", "CENEP", "CENEVRS", "DISPOZ",
    "DIZVOD", "DSKPROM", "DSMATIC", "EDOPUNE", "Export", "FAKREF", "FAKTURE", "FPROMET", "GARAN",
    "GARANMESTO", "GKPROMET", "IMENAKUPACA", "INPROD", "INROB", "IPSTAV", "IRACUNI", "IRSTAV",
    "IZVODI", "KAMOBR", "KAMPRO", "KAMSTA", "KASE", "KATARTIK", "KOMERC", "KOMPENZ", "KOMPNAL",
    "KOMPSTA", "KONSAL", "KPOBOD", "KPOVER", "KPRB", "Kulture", "KURS", "LNALOG", "LStavke",
    "MAGACINI", "MBASE", "MKALKUL", "NALKASE", "NALOZI", "NALOZIP", "NALOZIR", "NALOZIS", "NAZIVI",
    "Nazivi2", "NAZNAP", "NONFISKAL", "Normativ", "NORMBEZ", "NORMK", "ONalog", "Onalozi",
    "OPERATERI", "OPSTINE", "OSTAVKE", "OSTAVKED", "OStavkez", "OTPREM", "OVALUTE", "PDVEVID",
    "PNAZIV", "PRARTPRO", "PRIRACUN", "PRNalog", "PRODAV", "PROKASE", "PROMETPR", "PRSTAVKE",
    "PRULKALK", "PTARIFE", "RACUNI", "Reprom", "RMPROMET", "SINTETIK", "SKDEVPR", "SKKONTA",
    "SKMATIC", "SKPDEV", "SKPROMET", "SKPROMETAlias", "SKPROTMP", "SKSTANJA", "SOFAKONT", "SOFERI",
    "SSRAV", "STANJA", "STANJAD", "STANJAO", "SUSEN", "TIPEVID", "TRMESTA", "TRSUS", "ULKALKUL",
    "UNALOG", "UStavke", "VKAM", "VOZILA", "VOZSERV", "VOZTANK", "YLOG", "ZARTIKLI", "ZASTAV",
    "ZBSTANJA", "ZKPDV", "ZMAG", "ZNalog", "ZOBRAC", "ZStavke",
};
static_assert(std::size(kTables) == 125);

// The libraries started and stopped with this one, in that order.
constexpr std::string_view kStartedWith[] = {"costline", "shopline"};

}  // namespace

// The partner library's lists answer every call as cancelled in view mode.
DH_DEFINE_MODULE_LIBRARY_OBJECT(partnerbook, kTables, dh::ui::ViewModeCalls::AnswerCancelled)

// The start flag is set before the other libraries are started, so that one
// of them starting this library again (costline does) returns at once. The
// arguments are passed on as received, nulls included.
void PARTNERBOOK_INIT(dh::rt::ErrorClass* errors, dh::rt::IniManager* ini) {
    if (!dh::partnerbook::Library().Start(errors, ini)) return;
    for (std::string_view name : kStartedWith)
        if (auto l = dh::datalib::findExportedLibrary(name); l && l->init) l->init(errors, ini);
}

// Stops the other libraries once, whether or not this one was started.
void PARTNERBOOK_KILL() {
    if (!dh::partnerbook::Library().Stop()) return;
    for (std::string_view name : kStartedWith)
        if (auto l = dh::datalib::findExportedLibrary(name); l && l->kill) l->kill();
}

DH_EXPORT_LIBRARY(partnerbook, PARTNERBOOK_INIT, PARTNERBOOK_KILL);
