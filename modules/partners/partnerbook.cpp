// partnerbook: the partner library's start and stop. The library object
// keeps its error handler and INI manager (".\partnerbook.INI" until a caller
// hands over its own) and gives them to every window of the library.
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

}  // namespace

// The partner library's lists answer every call as cancelled in view mode.
DH_DEFINE_MODULE_LIBRARY(partnerbook, PARTNERBOOK_INIT, PARTNERBOOK_KILL, kTables,
                         dh::ui::ViewModeCalls::AnswerCancelled)
DH_EXPORT_LIBRARY(partnerbook, PARTNERBOOK_INIT, PARTNERBOOK_KILL);
