// Users and rights.
#include "datalib/system/rights.h"
#include "datalib/runtime/table_defs.h"

#include "platform/db/scoped.h"
#include "platform/rt/errors.h"
#include "platform/rt/text.h"

const dh::db::TableInfo& PRAVA::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("PRAVA", "PRAVA");
    return d;
}
const dh::db::TableInfo& USERS::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("USERS", "USERS");
    return d;
}
const dh::db::TableInfo& MPRAVA::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("MPRAVA", "MP");
    return d;
}
const dh::db::TableInfo& PPRAVA::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("PPRAVA", "PP");
    return d;
}

DH_DEFINE_TABLE(PRAVA, PRAVA, 0)
DH_DEFINE_TABLE(USERS, USERS, 0)
DH_DEFINE_TABLE(MPRAVA, MP, 0)
DH_DEFINE_TABLE(PPRAVA, PP, 0)

namespace dh::datalib {

namespace {

// The first `n` characters of UTF-8 text.
std::string firstChars(std::string_view s, size_t n) {
    size_t i = 0, count = 0;
    while (i < s.size() && count < n) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        i += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        ++count;
    }
    return std::string(s.substr(0, std::min(i, s.size())));
}
}  // namespace

std::string PravaLoginName(std::string_view userName) {
    // Characters 2 to 20: the "@" is an ASCII byte, so its position among
    // the first 20 characters is found on the first 20 characters' bytes.
    const std::string head = firstChars(userName, 20);
    size_t at = std::string::npos;
    size_t chars = 0;
    for (size_t i = 0; i < head.size(); ++chars) {
        const unsigned char c = static_cast<unsigned char>(head[i]);
        if (c == '@' && chars >= 1) {
            at = i;
            break;
        }
        i += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    }
    const std::string name = at == std::string::npos ? head : head.substr(0, at);
    return rt::clip(name);
}

bool PravaMayDelete() {
    const std::string login = PravaLoginName(GLO_NAME.get());
    bool allowed = false;
    {
        db::OpenTables open(ACCESS_PRAVA);
        db::FileManager& fm = *ACCESS_PRAVA;
        PRAVA.clear();
        PRAVA.LOGIN_NAME = login;
        const int r = fm.TryFetch(PRAVA.PO_LOGIN_NAME);
        // Only a missing row lifts the rule; a failed read counts as no right.
        const bool missing = r != db::LevelOk && fm.LastError().code == rt::errcode::NotFound;
        allowed = missing || (r == db::LevelOk && PRAVA.ADM_RW != 0);
    }
    if (allowed) return true;
    rt::Message m;
    m.text = "Korisnik:" + login + " nema pravo brisanja!";
    m.icon = rt::Icon::Exclamation;
    m.beep = true;
    rt::showMessage(m);
    return false;
}

}  // namespace dh::datalib
