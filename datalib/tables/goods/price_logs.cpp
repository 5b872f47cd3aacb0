// The price-list copies and price-change logs. See price_logs.h.
#include "datalib/tables/goods/price_logs.h"

#include <cstdio>
#include <random>

#include "datalib/runtime/table_defs.h"
#include "platform/db/scoped.h"
#include "platform/rt/date.h"
#include "platform/rt/shared_globals.h"

const dh::db::TableInfo& RCENBAK::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("RCENBAK", "RCEB");
    return d;
}
const dh::db::TableInfo& YCENELOG::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("YCENELOG", "YCE");
    return d;
}
const dh::db::TableInfo& YNCENLOG::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("YNCENLOG", "YNC");
    return d;
}

DH_DEFINE_TABLE(RCENBAK, RCEB, 24)
DH_DEFINE_TABLE(YCENELOG, YCE, 24)
DH_DEFINE_TABLE(YNCENLOG, YNC, 24)

namespace dh::goods {

std::string PriceLogTime(long day, long clock) {
    const dh::rt::Ymd d = dh::rt::split(static_cast<int32_t>(day));
    int h = 0, m = 0, s = 0, hs = 0;
    dh::rt::splitClock(static_cast<int32_t>(clock), h, m, s, hs);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d %02d:%02d:%02d", d.year, d.month, d.day, h, m, s);
    return buf;
}

std::string PriceLogRecno(const std::string& user, long day, long clock, int random) {
    std::string u = user;
    u.erase(u.find_last_not_of(' ') + 1);
    char buf[24];
    std::snprintf(buf, sizeof buf, "%05ld%07ld%03d", day, clock, random);
    return u + buf;
}

int LogPriceChange(const PriceChange& change) {
    thread_local std::mt19937 rng{std::random_device{}()};
    std::uniform_int_distribution<int> dist(1, 999);
    dh::db::OpenTables open(ACCESS_YCENELOG);
    const long day = dh::rt::today();
    const long clock = dh::rt::clock();
    std::string user = GLO_NAME.get();
    user.erase(user.find_last_not_of(' ') + 1);
    YCE.clear();
    YCE.USERNAME = user;
    YCE.VREME = PriceLogTime(day, clock);
    YCE.MP = change.mp;
    YCE.ARTIKAL = change.artikal;
    YCE.STARACENA = change.oldPrice;
    YCE.NOVACENA = change.newPrice;
    YCE.OPIS = change.opis;
    YCE.TIP = change.tip;
    YCE.NALOG = change.nalog;
    YCE.RECNO = PriceLogRecno(user, day, clock, dist(rng));
    return ACCESS_YCENELOG->Insert();
}

}  // namespace dh::goods
