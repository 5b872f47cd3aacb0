// goodsrow: the goods library's start and stop. The library object keeps
// its error handler and INI manager (".\goodsrow.INI" until a caller hands
// over its own) and gives them to every window of the library.
#include <iterator>
#include <string_view>

#include "datalib/runtime/exports.h"
#include "modules/goods/goodsrow.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

// The tables whose file managers report through the library's error handler,
// in the order they are given it.
constexpr std::string_view kTables[] = {
    "AARTIKLI", "ADAN", "AINC", "AKAT", "AKCPRO", "ANALITIK", "ARTCENEM", "ARTCENEV", "ARTIKLI",
    "ARTINFO", "ARTKOMIT", "ARTPROD", "ASTANJA", "ASTANJAP", "ASTANJAR", "ASTANJAX", "BKPROMET",
    "BRAND", "BROJ", "BROJEVI", "CENEP", "CENEVRS", "DARTIKLI", "DEKA", "DISPOZ", "DIZVOD",
    "DSKPROM", "EDOPUNE", "EXPORT", "FAKREF", "FAKTURE", "FPROMET", "GKPROMET", "IMENAKUPACA",
    "INPROD", "INROB", "IPSTAV", "IRACUNI", "IRSTAV", "IZLAZIR", "IZVODI", "KAMOBR", "KAMPRO",
    "KAMSTA", "KASTANJA", "KATARTIK", "KOMPNAL", "KOMPSTA", "KONNAL", "KOTPREM", "KULTURE", "KURS",
    "LNABCENE", "LNALOG", "LSTAVKE", "MAGACINI", "MBASE", "MPRAVAT", "NABCENE", "NALOZI",
    "NALOZIP", "NALOZIR", "NALOZIS", "NAZIVI", "NAZIVI2", "NAZNAP", "NORMATIV", "NORMBEZ", "NORMK",
    "NOTP", "ONALOG", "ONALOZI", "OPSTINE", "OSTAVKEZ", "OTPREM", "OTPSTAV", "OVALUTE", "PNAZIV",
    "POPMAGN", "POPMAGS", "PRARTPRO", "PREDRAC", "PREDSTAV", "PRIMIO", "PRIRACUN", "PRNALOG",
    "PRODAV", "PROMETPR", "PRSTAVKE", "PRULKALK", "PTARIFE", "RACUNI", "RADNICI", "RCENBAK",
    "REPROM", "RMPROMET", "SGOTOV", "SINTETIK", "SKPDEV", "SKPROMET", "SOFAKONT", "SOFERI",
    "STAART", "SUSEN", "TIPEVID", "TRMESTA", "TRSUS", "TSQLVAR", "ULKALKUL", "UNALOG", "USTAVKE",
    "VKAM", "VOZILA", "VOZSERV", "VOZTANK", "XDART", "XOBRPROS", "XSTAART", "YCENELOG", "ZARTIKLI",
    "ZASTAV", "ZKPDV", "ZMAG", "ZNALOG", "ZOBRAC", "ZSTAVKE",
};
static_assert(std::size(kTables) == 126);

}  // namespace

// The goods library's lists answer every call as cancelled in view mode.
DH_DEFINE_MODULE_LIBRARY(goodsrow, GOODSROW_INIT, GOODSROW_KILL, kTables, dh::ui::ViewModeCalls::AnswerCancelled)
DH_EXPORT_LIBRARY(goodsrow, GOODSROW_INIT, GOODSROW_KILL);
