// The change log and the start log.
#include "datalib/system/logs.h"
#include "datalib/runtime/table_defs.h"

#include <cstdio>

#include "platform/db/scoped.h"
#include "platform/rt/date.h"
#include "platform/rt/errors.h"
#include "platform/rt/text.h"

const dh::db::TableInfo& YLOG::def() {
    static const dh::db::TableInfo d{.label = "YLOG",
                                     .prefix = "YLO",
                                     .name = "YLOG",
                                     .owner = &dh::datalib::CompanyOwner,
                                     .options = dh::datalib::kSqlOptions,
                                     .attributes = 0x15};
    return d;
}

const dh::db::TableInfo& YUSERLOG::def() {
    static const dh::db::TableInfo d{.label = "YUSERLOG",
                                     .prefix = "YUS",
                                     .name = "YUSERLOG",
                                     .owner = &dh::datalib::CompanyOwner,
                                     .options = dh::datalib::kSqlOptions,
                                     .attributes = 0x15};
    return d;
}

DH_DEFINE_TABLE(YLOG, YLO, 0)
DH_DEFINE_TABLE(YUSERLOG, YUS, 0)

namespace dh::datalib {

std::string YlogActionText(int code) {
    switch (code) {
        case YlogNew: return "Novi zapis";
        case YlogChange: return "Izmena zapisa";
        case YlogDelete: return "Brisanje zapisa";
        case YlogEInvoice: return "Slanje eRacun";
        case YlogLines: return "Promena stavki";
        case YlogPosting: return "KNJIŽENJE";
        default: return {};
    }
}

std::string LogDate(int32_t day) {
    const rt::Ymd d = day > 0 ? rt::split(day) : rt::Ymd{};
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d", d.year, d.month, d.day);
    return buf;
}

std::string LogTime(int32_t day, int32_t clock, bool mark) {
    int h = 0, m = 0, s = 0, hs = 0;
    if (clock > 0) rt::splitClock(clock, h, m, s, hs);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", h, m, s);
    return LogDate(day) + (mark ? " ! " : " ") + buf;
}

std::string YlogDocumentKey(std::string_view prefix, std::string_view warehouse, std::string_view kind,
                            std::string_view number) {
    return rt::clip(prefix) + rt::clip(warehouse) + rt::clip(kind) + rt::clip(number);
}

int WriteYLOG(std::string_view nalog, int code, int32_t day, int32_t clock) {
    if (day == 0) day = rt::today();
    if (clock == 0) clock = rt::clock();
    db::OpenTables open(ACCESS_YLOG);
    YLO.clear();
    YLO.USERNAME = GLO_NAME.clip();
    YLO.COMPUTERNAME = GLO_COMPUTERNAME.clip();
    YLO.IP = "";
    YLO.VREME = LogTime(day, clock);
    YLO.NALOG = nalog;
    YLO.VRSTA = code;
    return ACCESS_YLOG->TryInsert();
}

std::string StartLogTag(const StartLogEntry& e) {
    const int32_t day = e.localDate ? e.localDate : rt::today();
    const int32_t clock = e.localClock ? e.localClock : rt::clock();
    char digits[32];
    std::snprintf(digits, sizeof digits, "%05d%07d", static_cast<int>(day), static_cast<int>(clock));
    return LogDate(e.serverDate) + "VG_" + rt::clip(e.version) + "_" + digits;
}

bool WriteYUSERLOG(const StartLogEntry& given) {
    StartLogEntry e = given;
    if (e.localDate == 0) e.localDate = rt::today();
    if (e.localClock == 0) e.localClock = rt::clock();
    const std::string workstation = rt::clip(e.windowsUser) + "-" + rt::clip(e.computerName);
    GLO_COMPUTERNAME = workstation;

    const bool wrongDate = e.serverDate != 0 && e.serverDate != e.localDate && !e.administrator;
    {
        db::OpenTables open(ACCESS_YUSERLOG);
        db::FileManager& fm = *ACCESS_YUSERLOG;
        YUS.clear();
        YUS.USERNAME = GLO_NAME.clip();
        YUS.IP = "";
        YUS.COMPUTERNAME = workstation;
        YUS.VREME = LogTime(e.localDate, e.localClock);
        YUS.RECNO = StartLogTag(e);
        fm.TryInsert();
        if (wrongDate) {
            YUS.VREME = LogTime(e.localDate, e.localClock, true);
            fm.TryUpdate();
        }
    }
    if (!wrongDate) return true;

    rt::Message m;
    m.text = "Podesite datum na vašem računaru! " + LogDate(e.serverDate);
    m.icon = rt::Icon::Exclamation;
    m.beep = true;
    rt::showMessage(m);
    return false;
}

}  // namespace dh::datalib
