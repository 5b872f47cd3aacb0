// goodsrow: the goods library's start and stop. The library object keeps
// its error handler and INI manager (".\goodsrow.INI" until a caller hands
// over its own) and gives them to every window of the library. The first
// start also starts the shop, dispatch-note and partner libraries (shopline,
// shipnote, partnerbook), the first stop stops them; they are reached through
// the registry of exported libraries, so a program that does not link one
// simply has nothing to start there.
#include <algorithm>
#include <cctype>
#include <iterator>
#include <string_view>

#include "datalib/runtime/exports.h"
#include "modules/goods/goodsrow.h"
#include "platform/ui/browse.h"
#include "platform/ui/frontend.h"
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

// The libraries started and stopped with this one, in that order.
constexpr std::string_view kStartedWith[] = {"shopline", "shipnote", "partnerbook"};

}  // namespace

// The goods library's lists answer every call as cancelled in view mode.
DH_DEFINE_MODULE_LIBRARY_OBJECT(goodsrow, kTables, dh::ui::ViewModeCalls::AnswerCancelled)

// The start flag is set before the other libraries are started, so that one
// of them starting this library again (shopline does) returns at once. The
// arguments are passed on as received, nulls included.
void GOODSROW_INIT(dh::rt::ErrorClass* errors, dh::rt::IniManager* ini) {
    if (!dh::goodsrow::Library().Start(errors, ini)) return;
    for (std::string_view name : kStartedWith)
        if (auto l = dh::datalib::findExportedLibrary(name); l && l->init) l->init(errors, ini);
}

// Stops the other libraries once, whether or not this one was started.
void GOODSROW_KILL() {
    if (!dh::goodsrow::Library().Stop()) return;
    for (std::string_view name : kStartedWith)
        if (auto l = dh::datalib::findExportedLibrary(name); l && l->kill) l->kill();
}
DH_EXPORT_LIBRARY(goodsrow, GOODSROW_INIT, GOODSROW_KILL);

namespace dh::goodsrow {

dh::rt::FixedTextGlobal MAGACIN{"MAGACIN", 3};
dh::rt::FixedTextGlobal ODARTIKLA{"ODARTIKLA", 7};
dh::rt::FixedTextGlobal DOARTIKLA{"DOARTIKLA", 7};
dh::rt::FixedTextGlobal ZAOKRUZI{"ZAOKRUZI", 2};
dh::rt::RealGlobal PROCNIV{"PROCNIV"};
dh::rt::CStringGlobal PROIZVODJAC{"PROIZVODJAC", 31};
dh::rt::ByteGlobal ZBIRNA{"ZBIRNA"};
dh::rt::ByteGlobal ZBIRNA_N{"ZBIRNA_N"};
dh::rt::RealGlobal POPUST{"POPUST"};
dh::rt::ShortGlobal BROJDEKLARACIJA{"BROJDEKLARACIJA"};

dh::ui::Binding FlagBinding(dh::rt::ByteGlobal& flag, std::string name) {
    dh::ui::Binding b;
    b.get = [&flag] { return std::string(flag.get() ? "1" : "0"); };
    b.set = [&flag](std::string_view v) { flag = static_cast<uint8_t>(v == "1" ? 1 : 0); };
    b.name = std::move(name);
    return b;
}

std::string NumericCode(std::string_view typed, int width) {
    std::string t(typed);
    t.erase(0, t.find_first_not_of(' '));
    t.erase(t.find_last_not_of(' ') + 1);
    const bool number = !t.empty() && static_cast<int>(t.size()) <= width &&
                        std::all_of(t.begin(), t.end(), [](unsigned char c) { return std::isdigit(c); });
    return std::string(static_cast<size_t>(width) - (number ? t.size() : 0), '0') + (number ? t : "");
}

dh::ui::Procedure Named(std::string name) {
    return [name] {
        if (const auto* p = dh::datalib::findExportedProcedure("goodsrow", name)) {
            p->run();
            return;
        }
        dh::ui::Refuse("Procedura " + name + " nije dostupna u ovom programu.");
        GLOBALRESPONSE = dh::ui::RequestCancelled;
    };
}

}  // namespace dh::goodsrow
