// ledgerline: the general-ledger library's start and stop. The library
// object keeps its error handler and INI manager (".\ledgerline.INI" until
// a caller hands over its own) and gives them to every window of the library.
#include <iterator>
#include <string_view>

#include "datalib/runtime/exports.h"
#include "modules/ledger/ledger.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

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

// The ledger's lists withhold only the record form in view mode: prints,
// line views and the posting list still run.
DH_DEFINE_MODULE_LIBRARY(ledgerline, LEDGERLINE_INIT, LEDGERLINE_KILL, kTables, dh::ui::ViewModeCalls::WithholdForms)
DH_EXPORT_LIBRARY(ledgerline, LEDGERLINE_INIT, LEDGERLINE_KILL);
