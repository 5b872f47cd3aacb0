// The list of a voucher's lines. See voucher_lines.h.
#include "modules/goods/voucher_lines.h"

#include "datalib/tables/goods/articles.h"
#include "datalib/tables/stock/stock_tables.h"
#include "datalib/tables/vat/tax_rates.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/voucher_support.h"
#include "modules/partners/sal_support.h"
#include "platform/rt/picture.h"

namespace dh::goodsrow {

using namespace dh::ui;

namespace {

std::vector<QueryItem> QueryFields(bool levelling) {
    if (levelling)
        return {{"ARTIKAL", "UPPER(RMP:ARTIKAL)", "@s7"},  {"OPIS", "UPPER(RMP:OPIS)", "@s15"},
                {"KOLICINA", "RMP:NIVKOL", "@n-14.2"},     {"STARA CENA", "RMP:CENAFAK", "@n14.2"},
                {"NOVA CENA", "RMP:CENA", "@n14.2"},       {"IZNOS", "RMP:IZNOS", "@n-16.2"},
                {"DATUM", "RMP:DATUM", "@d6"}};
    return {{"ARTIKAL", "UPPER(RMP:ARTIKAL)", "@s7"}, {"VEZA", "RMP:VEZA", "@s6"},
            {"OPIS", "UPPER(RMP:OPIS)", "@s15"},      {"ULAZ", "RMP:ULAZ", "@n-14.2"},
            {"IZLAZ", "RMP:IZLAZ", "@n-14.2"},        {"DATUM", "RMP:DATUM", "@d6"}};
}

}  // namespace

VoucherLinesBrowse::VoucherLinesBrowse(std::string procedure, std::string caption, bool levelling)
    : Browse(procedure, std::move(caption), RMP),
      levelling_(levelling),
      query_{levelling ? "BrowseRMPROMETByRMP:PO_NALOGU_GR" : procedure, QueryFields(levelling)} {
    Join(ART, {{&ART.SIFRAMAG, &RMP.SIFRAMAG}, {&ART.ARTIKAL, &RMP.ARTIKAL}});
    Join(PTA, {{&PTA.TARIFA, &ART.TARIFA}});
    AddRange(RMP.SIFRAMAG, NALR.MAGACIN);
    AddRange(RMP.VRSTAKNJIZ, NALR.VRSTAKNJIZ);
    AddRange(RMP.NALOG, NALR.BROJ);
    AddTab({"&1) NALOG", &RMP.PO_NALOGU_GR, false, LocatorKind::Step, &RMP.VEZA, "@s6"});
    C(AddString(Binding::of(NALR.BROJ), "@s5")).label = "BROJ:";
    C(AddString(Binding::of(NALR.DATUM), "@d6")).label = "DATUM:";
    C(AddString(Binding::of(NALR.OPIS), "@s30")).label = "OPIS:";
    auto rate = [] { return PTA.TARIFA.isEmpty() ? std::string() : dh::rt::format(PTA.STOPA, "@n6.2"); };
    AddColumn("DATUM", RMP.DATUM, "@d5", 'C');
    AddColumn("ARTIKAL", RMP.ARTIKAL, "@s7");
    AddColumn("NAZIV ARTIKLA", ART.NAZIV, "@s30");
    if (levelling_) {
        AddColumn("PDV%", rate, "@s6", 'R');
        AddColumn("OPIS", RMP.OPIS, "@s15");
        AddColumn("KOLICINA", RMP.NIVKOL, "@n-14.2", 'R');
        AddColumn("J.M.", ART.JEDMERE, "@s3", 'C');
        AddColumn("STARA CENA", RMP.CENAFAK, "@n14.2", 'R');
        AddColumn("NOVA CENA", RMP.CENA, "@n14.2", 'R');
        AddNumberColumn("%", [] { return PriceChangePercent(RMP.CENAFAK, RMP.CENA); }, "@n-7.2");
        AddColumn("IZNOS", RMP.IZNOS, "@n-16.2", 'R');
        AddTotal(RMP.IZNOS, UKUPNO);
        AddCount(UKSTAVKI);
        C(AddString(Binding::of(UKSTAVKI, "UKSTAVKI"), "@n-7")).label = "Ukupno stavki:";
        C(AddString(Binding::of(UKUPNO, "UKUPNO"), "@n-14.2")).label = "UKUPNO:";
    } else {
        AddColumn("PDV %", rate, "@s6", 'R');
        AddColumn("VEZA", RMP.VEZA, "@s6", 'C');
        AddColumn("SY", RMP.SIMBOL, "@n02", 'C');
        AddColumn("OPIS", RMP.OPIS, "@s15");
        AddColumn("ULAZ", RMP.ULAZ, "@n-14.2B", 'R', "KOLIČINA");
        AddColumn("IZLAZ", RMP.IZLAZ, "@n-14.2B", 'R', "KOLIČINA");
        AddColumn("J.M.", ART.JEDMERE, "@s3", 'C');
        AddColumn("CENA", RMP.CENA, "@n14.2", 'R');
        AddColumn("DUGUJE", RMP.DUGUJE, "@n-14.2B", 'R', "VREDNOST");
        AddColumn("POTRAZUJE", RMP.POTRAZUJE, "@n-14.2B", 'R', "VREDNOST");
        AddTotal(RMP.DUGUJE, UKDUG);
        AddTotal(RMP.POTRAZUJE, UKPOT);
        AddCount(UKSTAVKI);
        C(AddString(Binding::of(UKSTAVKI, "UKSTAVKI"), "@n-7")).label = "Ukupno stavki:";
        C(AddString(Binding::of(UKDUG, "UKDUG"), "@n-14.2")).label = "DUGUJE";
        C(AddString(Binding::of(UKPOT, "UKPOT"), "@n-14.2")).label = "POTRAZUJE";
    }
    const std::string print = levelling_ ? "IspisStavkiNivROB" : "IspisStavkiNalROB";
    AddAction("&ISPIS", 0, [this, print] { Call(dh::partnerbook::Exported(print)); });
    AddQueryButton("&UPIT", query_);
    UseListFormats("goodsrow");
}

void VoucherLinesBrowse::FormatRow(ListRow& row) {
    const bool red = levelling_ ? RMP.IZNOS < 0 : RMP.DUGPOT.clipped() == "P";
    if (!red) return;
    for (auto& c : C(ListId()).columns) c.colored = true;
    row.colors = {kRed, kDefaultColor, kDefaultColor, kRed};
}

}  // namespace dh::goodsrow
