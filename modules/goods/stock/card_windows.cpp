// The goods card's shared window parts. See card_windows.h.
#include "modules/goods/stock/card_windows.h"

#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/articles.h"
#include "platform/rt/picture.h"

namespace dh::goodsrow {

using namespace dh::ui;

void PaintRowRed(Browse& list, ListRow& row) {
    for (auto& c : list.C(list.ListId()).columns) c.colored = true;
    row.colors = {kRed, kDefaultColor, kDefaultColor, kRed};
}

CardSumsList::CardSumsList(std::string procedure, std::string caption, dh::db::Table& table, const dh::db::Real& net)
    : Browse(std::move(procedure), std::move(caption), table), net_(net) {}

void CardSumsList::AddArticleHead() {
    C(AddString(Binding::of(ART.SIFRAMAG), "@n03")).label = "MAGACIN:";
    C(AddString(Binding::of(ART.ARTIKAL), "@s7")).label = "ARTIKAL:";
    AddString(Binding::of(ART.NAZIV), "@s30");
    AddString(Binding::of(ART.JEDMERE), "@s3");
    const auto day = [](dh::rt::LongGlobal& g, const char* name) {
        return Binding{[&g] { return dh::rt::format(static_cast<long long>(g.get()), "@d6."); }, {}, false, name};
    };
    C(AddString(day(ODDATUMA, "ODDATUMA"))).label = "Od";
    C(AddString(day(DODATUMA, "DODATUMA"))).label = "do";
}

void CardSumsList::AddSums(const dh::db::Field& in, const dh::db::Field& out, const dh::db::Field& debit,
                           const dh::db::Field& credit, const char* const labels[4]) {
    AddTotal(in, UKULAZ);
    AddTotal(out, UKIZLAZ);
    AddTotal(debit, UKDUG);
    AddTotal(credit, UKPOT);
    C(AddString(Binding::of(UKULAZ, "UKULAZ"), "@n-15.2")).label = labels[0];
    C(AddString(Binding::of(UKIZLAZ, "UKIZLAZ"), "@n-15.2")).label = labels[1];
    C(AddString(Binding::of(UKKOL, "UKKOL"), "@n-15.2")).label = "STANJE:";
    C(AddString(Binding::of(UKDUG, "UKDUG"), "@n-17.2")).label = labels[2];
    C(AddString(Binding::of(UKPOT, "UKPOT"), "@n-17.2")).label = labels[3];
    C(AddString(Binding::of(UKSTANJE, "UKSTANJE"), "@n-17.2")).label = "SALDO:";
}

void CardSumsList::FormatRow(ListRow& row) {
    if (net_ < 0) PaintRowRed(*this, row);
}

void CardSumsList::TakeTotals() {
    UKKOL = UKULAZ - UKIZLAZ;
    UKSTANJE = UKDUG - UKPOT;
}

}  // namespace dh::goodsrow
