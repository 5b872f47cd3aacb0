// SALIspisPrometa: "STAVKE PROMETA", the printed sub-ledger entries of the
// working period, all accounts and partners, in account, partner and date
// order (debit before credit), with the totals of the balance, the debits
// and the credits; the entry list's query (QUERYRESULT), which may test the
// partner's name and representative, narrows it.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/system/partners.h"
#include "datalib/tables/partners/partner_tables.h"
#include "modules/ledger/ledger_windows.h"
#include "modules/partners/partner_balances.h"
#include "modules/partners/partnerbook.h"
#include "platform/db/scoped.h"
#include "platform/rt/picture.h"
#include "platform/rt/text.h"

namespace {

// A link of digits in nine places with leading zeros ("123" is
// "000000123"); any other link as it is.
std::string LinkText(const std::string& veza) {
    if (veza.empty() || veza.size() > 9 || veza.find_first_not_of("0123456789") != std::string::npos) return veza;
    return std::string(9 - veza.size(), '0') + veza;
}

}  // namespace

void SALIspisPrometa() {
    namespace rep = dh::report;
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
    dh::db::OpenTables open(RELATE_SKPROMET, RELATE_NAZIVI);
    dh::db::View v(SKP);
    v.join(NAZ, {{&NAZ.ANALITIKA, &SKP.ANALITIKA}});
    v.setOrder(SKP.PO_KONTU_GR);
    v.setSqlFilter(dh::partnerbook::PeriodSql("A."));
    const auto day = [](int32_t d) { return rep::Value(static_cast<long long>(d)); };
    const std::vector<dh::ledgerline::ListColumn> columns = {
        {"KONTO", [] { return rep::Value(SKP.SINTETIKA.clipped() + " " + SKP.ANALITIKA.clipped()); }, "@s10", 20},
        {"NALOG", [] { return rep::Value(SKP.NALOG.clipped()); }, "@s6", 14},
        {"VEZA", [] { return rep::Value(SKP.VRSTAVEZE.clipped() + " " + LinkText(SKP.VEZA.clipped())); }, "@s11", 23},
        {"DATUM", [day] { return day(SKP.DATUM.value()); }, "@d5", 16},
        {"VALUTA", [day] { return day(SKP.VALUTA.value()); }, "@d5", 16},
        {"OPIS", [] { return rep::Value(SKP.OPIS.clipped()); }, "@s15", 29},
        {"DUGUJE", [] { return rep::Value(SKP.DUGUJE.value()); }, "@n-17.2B", 36},
        {"POTRAZUJE", [] { return rep::Value(SKP.POTRAZUJE.value()); }, "@n-17.2B", 36}};
    dh::ledgerline::PrintList("SALIspisPrometa", "Report SKPROMET", {"STAVKE PROMETA"}, columns, v,
                              [&columns](rep::Report& r) {
                                  double x = 0;
                                  for (size_t i = 0; i + 2 < columns.size(); ++i) x += columns[i].width;
                                  const double w = columns.back().width;
                                  r.total.name = "total";
                                  r.total.height = 7;
                                  r.total.add(rep::line(0, 0.5, r.paper.areaWidth(), 0.5));
                                  // The balance, without a label, left of the debit total.
                                  r.total
                                      .add(rep::field(x - 40, 1.5, 38,
                                                      [] { return rep::Value(SKP.DUGUJE.value() - SKP.POTRAZUJE.value()); },
                                                      "@n-14.2"))
                                      .aligned(rep::Align::Right)
                                      .withFont({"Arial", 9, true})
                                      .sum();
                                  for (size_t i = columns.size() - 2; i < columns.size(); ++i, x += w)
                                      r.total.add(rep::field(x + 1, 1.5, w - 2, columns[i].value, "@n-17.2B")).sum();
                              });
}

DH_EXPORT_PROCEDURE(partnerbook, SALIspisPrometa);
