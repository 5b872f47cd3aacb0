// What the goods-voucher windows and the posting share. See voucher_support.h.
#include "modules/goods/voucher_support.h"

#include <cstdio>
#include <random>
#include <string>
#include <variant>

#include "datalib/runtime/globals.h"
#include "datalib/tables/stock/stock_tables.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/ledger/vouchers.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/voucher_procedures.h"
#include "modules/ledger/ledger.h"
#include "platform/db/scoped.h"
#include "platform/rt/date.h"
#include "platform/rt/number.h"
#include "platform/rt/picture.h"
#include "platform/rt/text.h"
#include "platform/ui/frontend.h"
#include "platform/ui/window.h"

namespace dh::goodsrow {

VoucherKey VoucherKey::FromBuffer() { return {NALR.MAGACIN.clipped(), NALR.VRSTAKNJIZ.clipped(), NALR.BROJ.clipped()}; }

bool InTransaction(const std::vector<dh::db::FileManager*>& tables, const std::string& document,
                   const std::function<void(dh::db::Transaction&)>& work) {
    dh::db::Transaction tx(tables, 1000, document);
    if (!tx) {
        dh::ui::Refuse(tx.Failure());
        return false;
    }
    try {
        work(tx);
    } catch (const dh::db::DbError& e) {
        dh::ui::Refuse(tx.Fail(e));
        return false;
    }
    if (!tx.Commit()) {
        dh::ui::Refuse(tx.Failure());
        return false;
    }
    return true;
}

std::string WarehouseCode(int number) { return rt::zeroPad(number, 3); }

std::string ValueText(const dh::db::SqlValue& v) {
    if (auto* i = std::get_if<int64_t>(&v)) return std::to_string(*i);
    if (auto* d = std::get_if<double>(&v)) return PlainNumber(*d);
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    if (auto* n = std::get_if<dh::db::Numeric>(&v)) return n->text;
    return {};
}

double ValueNumber(const dh::db::SqlValue& v) {
    if (auto* i = std::get_if<int64_t>(&v)) return static_cast<double>(*i);
    if (auto* d = std::get_if<double>(&v)) return *d;
    try {
        if (auto* s = std::get_if<std::string>(&v)) return std::stod(*s);
        if (auto* n = std::get_if<dh::db::Numeric>(&v)) return std::stod(n->text);
    } catch (const std::exception&) {
    }
    return 0;
}

std::string PlainNumber(double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", value);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

std::string NewLineId() {
    thread_local std::mt19937 rng{std::random_device{}()};
    std::uniform_int_distribution<int> pick(1, 999);
    std::string name = rt::sub(GLO_NAME.get(), 1, 10);
    name.resize(10, ' ');
    return rt::format(static_cast<long long>(rt::today()), "@N05") +
           rt::format(static_cast<long long>(rt::clock()), "@N07") +
           rt::format(static_cast<long long>(pick(rng)), "@N03") + name;
}

bool CheckCostCentre(dh::db::Field& tm, bool pick) {
    tm.setText(NumericCode(tm.text(), 6));
    if (!pick && rt::trim(tm.text()).find_first_not_of('0') == std::string::npos) return true;
    TRM.TM = tm.text();
    if (!pick && ACCESS_TRMESTA->TryFetch(TRM.PO_TM) == 0) return true;
    if (dh::ui::CallProcedure(BrowseTRMesta, dh::ui::SelectRecord) != dh::ui::RequestCompleted) return false;
    tm.setText(TRM.TM.text());
    return true;
}

std::pair<double, double> ContraTotals(const VoucherKey& v) {
    auto cur = ACCESS_KONNAL->TransactionConnection()->query(
        "SELECT DUGUJE, POTRAZUJE FROM KONNAL WHERE MAGACIN = ? AND VRSTAKNJIZ = ? AND BROJ = ? "
        "ORDER BY SINTETIKA, ANALITIKA, TM",
        {v.mag, v.kind, v.broj});
    double d = 0, p = 0;
    while (cur->next()) {
        d = rt::roundPlaces(d + ValueNumber(cur->value(0)), 2);
        p = rt::roundPlaces(p + ValueNumber(cur->value(1)), 2);
    }
    return {d, p};
}

std::string LockDateText() {
    const int32_t d = ZKDATUM.get();
    return rt::zeroPad(rt::day(d), 2) + "." + rt::zeroPad(rt::month(d), 2) + "." + std::to_string(rt::year(d));
}

bool RefuseLockedForLimited() { return RefuseLockedForLimited(NALR.PROKNJ); }

bool RefuseLockedForLimited(int proknj) {
    if (!(GLO_LIMIT.get() != 0 && proknj == 2)) return false;
    dh::ui::Refuse("Nemate pravo menjati zaključane stavke!");
    return true;
}

bool RefuseBeforeLockDate() {
    if (NALR.DATUM >= ZKDATUM.get()) return false;
    dh::ui::Refuse("Nemate pravo menjati stavke pre " + LockDateText() + "godine!");
    return true;
}

bool StoreVoucherTotals(const VoucherKey& v, bool changed, bool levelling) {
    double d = 0, p = 0;
    const int proknj = changed ? 0 : static_cast<int>(NALR.PROKNJ);
    const bool done = InTransaction({ACCESS_NALOZIR.get(), ACCESS_GKPROMET.get()}, v.Document(), [&](dh::db::Transaction& tx) {
        tx.Step(1, "NALOZIR");
        const std::string sums = " FROM RMPROMET R WHERE R.SIFRAMAG = ? AND R.VRSTAKNJIZ = ? AND R.NALOG = ?";
        const dh::db::Params key{v.mag, v.kind, v.broj};
        if (levelling) {
            const double total = dh::db::SelectNumber(*ACCESS_RMPROMET, "SELECT SUM(R.IZNOS)" + sums, key);
            (NALR.TIPNEVEL.clipped() == "H" ? p : d) = total;
        } else {
            d = dh::db::SelectNumber(*ACCESS_RMPROMET, "SELECT SUM(R.DUGUJE)" + sums, key);
            p = dh::db::SelectNumber(*ACCESS_RMPROMET, "SELECT SUM(R.POTRAZUJE)" + sums, key);
        }
        dh::db::Execute(*ACCESS_NALOZIR,
                        "UPDATE NALOZIR SET DUGUJE = ?, POTRAZUJE = ?, PROKNJ = ? "
                        "WHERE MAGACIN = ? AND VRSTAKNJIZ = ? AND BROJ = ?",
                        {d, p, static_cast<int64_t>(proknj), v.mag, v.kind, v.broj});
        if (proknj == 0) {
            tx.Step(2, "GKPROMET");
            dh::db::Execute(*ACCESS_GKPROMET, "DELETE FROM GKPROMET WHERE VRSTA = ? AND DOKUMENT = ?",
                            {v.mag, v.kind + v.broj});
        }
    });
    if (!done) return false;
    NALR.DUGUJE = d;
    NALR.POTRAZUJE = p;
    NALR.PROKNJ = proknj;
    return true;
}

bool PickLineArticle() {
    MAG.SIFRA = RMP.SIFRAMAG;
    if (ACCESS_MAGACINI->TryFetch(MAG.PO_SIFRI) != 0) MAG.NAZIV = "";
    ART.SIFRAMAG = RMP.SIFRAMAG;
    ART.ARTIKAL = RMP.ARTIKAL;
    if (dh::ui::CallProcedure(IzaberiArtikalROB, dh::ui::SelectRecord) != dh::ui::RequestCompleted) return false;
    RMP.SIFRAMAG = ART.SIFRAMAG;
    RMP.ARTIKAL = ART.ARTIKAL;
    return true;
}

double PriceChangePercent(double oldPrice, double newPrice) {
    return oldPrice != 0 && newPrice != 0 ? newPrice / oldPrice * 100 - 100 : 0;
}

}  // namespace dh::goodsrow
