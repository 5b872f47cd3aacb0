// taxbook: the VAT library's start and stop and its shared values. The
// library object keeps its error handler and INI manager (".\taxbook.INI"
// until a caller hands over its own) and gives them to every window of the
// library.
#include <iterator>
#include <string_view>

#include "datalib/runtime/exports.h"
#include "modules/vat/taxbook.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

// The tables whose file managers report through the library's error handler,
// in the order they are given it.
constexpr std::string_view kTables[] = {
    "EDOPUNE", "AKCPRO", "SOFERI", "AARTIKLI", "ARTCENEM", "CENEVRS", "ARTCENEV", "MBASE", "BRAND", "VOZTANK",
    "DISPOZ", "NALKASE", "PROKASE", "KASE", "OPERATERI", "CENEP", "GARAN", "IMENAKUPACA", "KAMOBR", "AKAT",
    "VKAM", "KAMPRO", "KAMSTA", "INPROD", "IPSTAV", "INROB", "IRSTAV", "ZPDV", "KATARTIK", "PRIRACUN",
    "IRACUNI", "NALOZIR", "Export", "IZVODI", "BKPROMET", "PRULKALK", "NAZNAP", "RACUNI", "Normativ", "Onalozi",
    "PRSTAVKE", "NORMK", "PROMETPR", "PRODAV", "ARTPROD", "PRARTPRO", "NALOZIP", "DIZVOD", "DSKPROM", "OVALUTE",
    "OPSTINE", "OStavkez", "ONalog", "PTARIFE", "ZStavke", "PRNalog", "LNALOG", "UNALOG", "ZNalog", "OTPREM",
    "Kulture", "Reprom", "ZASTAV", "Nazivi2", "LStavke", "UStavke", "SUSEN", "MAGACINI", "ARTIKLI", "RMPROMET",
    "TIPEVID", "PDVEVID", "FKPOREZI", "REKAOP", "SKPROMET", "SKPDEV", "SKMATIC", "NALOZIS", "SOFAKONT", "NAZIVI",
    "VOZILA", "TRSUS", "ANALITIK", "GKPROMET", "VOZSERV", "NALOZI", "SINTETIK", "TRMESTA", "XEISPLAT", "FAKTURE",
    "FPROMET", "ZOBRAC", "KOMPNAL", "KOMPSTA", "AZPROMET", "POPDV", "POPDVX", "POPDVSH", "NORMBEZ", "POPDVXS",
    "NONFISKAL", "PDVEVIDT", "ERACUN_SET", "PDVI", "PDVK", "PDVISH", "PDVKSH", "FAKREF", "EPP", "SEFZ",
    "SEFP", "ZMAG", "ZARTIKLI", "PNAZIV", "TIPEVIDAlias", "POPDVXAlias",
};
static_assert(std::size(kTables) == 116);

}  // namespace

namespace dh::taxbook {

dh::rt::ByteGlobal ODVRSTE{"ODVRSTE", 0};
dh::rt::ByteGlobal DOVRSTE{"DOVRSTE", 98};
dh::rt::FixedTextGlobal IZABRANIREDEPP{"IZABRANIREDEPP", 5};

}  // namespace dh::taxbook

// The VAT library's lists answer every call as cancelled in view mode.
DH_DEFINE_MODULE_LIBRARY(taxbook, TAXBOOK_INIT, TAXBOOK_KILL, kTables, dh::ui::ViewModeCalls::AnswerCancelled)
DH_EXPORT_LIBRARY(taxbook, TAXBOOK_INIT, TAXBOOK_KILL);
