// The relation catalogue of the shared tables.
#include "datalib/system/system_relations.h"

#include <stdexcept>

#include "datalib/runtime/lookup.h"
#include "datalib/system/partners.h"
#include "datalib/system/vehicles.h"

namespace dh::datalib {

namespace {

using db::RuleNone;
using db::RuleRestrict;
using db::RuleServer;

struct Link {
    const char* mine;   // this table's field, "NAZ:ANALITIKA"
    const char* other;  // the related table's field, "SKP:ANALITIKA"
};

// One registration: a plain one (key null) or a definition with the related
// table's key, the rules and the linked pairs in the key's order.
struct Entry {
    const char* related;
    const char* key = nullptr;
    int update = RuleNone;
    int remove = RuleNone;
    std::vector<Link> links = {};
};

Entry plain(const char* related) { return Entry{related}; }
Entry defined(const char* related, const char* key, int update, int remove, const char* mine, const char* other) {
    return Entry{related, key, update, remove, {{mine, other}}};
}
// The partner register's definitions: NAZ:ANALITIKA against the other
// table's partner field.
Entry partner(const char* related, const char* key, int rule, const char* other) {
    return defined(related, key, rule, rule, "NAZ:ANALITIKA", other);
}

const std::vector<Entry>& soferi() {
    static const std::vector<Entry> l = {
        defined("SOFAKONT", "SOFA:PO_SOFERU", RuleServer, RuleServer, "SOF:SHSOFERA", "SOFA:SHSOFERA"),
        defined("DISPOZ", "DIS:PO_VOZACU", RuleRestrict, RuleRestrict, "SOF:SHSOFERA", "DIS:SHSOFERA"),
    };
    return l;
}

const std::vector<Entry>& sofakont() {
    static const std::vector<Entry> l = {plain("SOFERI")};
    return l;
}

const std::vector<Entry>& vozila() {
    static const std::vector<Entry> l = {
        defined("VOZTANK", "VOZT:PO_SHVOZILA", RuleRestrict, RuleRestrict, "VOZ:SHVOZILA", "VOZT:SHVOZILA"),
        defined("VOZSERV", "VOZS:PO_SHVOZILA", RuleRestrict, RuleRestrict, "VOZ:SHVOZILA", "VOZS:SHVOZILA"),
        defined("DISPOZ", "DIS:PO_VOZILU", RuleRestrict, RuleRestrict, "VOZ:SHVOZILA", "DIS:SHVOZILA"),
        defined("NAZIVI", "NAZ:PO_KONTU", RuleNone, RuleNone, "VOZ:SHVLASNIKA", "NAZ:ANALITIKA"),
    };
    return l;
}

const std::vector<Entry>& vozserv() {
    static const std::vector<Entry> l = {plain("VOZILA")};
    return l;
}

const std::vector<Entry>& voztank() {
    static const std::vector<Entry> l = {
        plain("VOZILA"),
        defined("NAZIVI", "NAZ:PO_KONTU", RuleNone, RuleNone, "VOZT:GDE", "NAZ:ANALITIKA"),
    };
    return l;
}

const std::vector<Entry>& dispoz() {
    static const std::vector<Entry> l = {
        plain("VOZILA"),
        plain("SOFERI"),
        defined("KATARTIK", "KART:PO_SHKAT", RuleNone, RuleNone, "DIS:SHKAT", "KART:SHKAT"),
        plain("NAZIVI"),
        defined("IMENAKUPACA", "IMEKUP:PO_IMENU", RuleNone, RuleNone, "DIS:ZAKOGA", "IMEKUP:IMEKUPCA"),
    };
    return l;
}

const std::vector<Entry>& opstine() {
    static const std::vector<Entry> l = {plain("MAGACINI"), plain("FKPOREZI")};
    return l;
}

const std::vector<Entry>& nazivi() {
    static const std::vector<Entry> l = {
        plain("VOZTANK"),
        partner("DISPOZ", "DIS:PO_PLATIOCU", RuleRestrict, "DIS:PLATILAC"),
        plain("VOZILA"),
        partner("SKPDEV", "SKPD:PO_ANALITICI", RuleRestrict, "SKPD:ANALITIKA"),
        partner("SABLONIF", "SAB:PO_ANALITICI", RuleNone, "SAB:ANALITIKA"),
        plain("IZLAZIR"),
        plain("IZLAZIP"),
        plain("SKDEVPR"),
        plain("SKSTANJA"),
        plain("NGOBR"),
        plain("PRARTPRO"),
        plain("BRANDKOM"),
        partner("OSPY", "OSPY:PO_ANALITICI", RuleNone, "OSPY:ANALITIKA"),
        partner("TOSPY", "TOSPY:PO_ANALITICI", RuleNone, "TOSPY:ANALITIKA"),
        partner("ZBSTANJA", "ZBS:PO_ANALITICI", RuleNone, "ZBS:ANALITIKA"),
        partner("TZADUZ", "TZA:PO_KOMITENTU", RuleNone, "TZA:KOMITENT"),
        partner("KAMOBR", "KAMOBR:PO_ANALITICI", RuleRestrict, "KAMOBR:ANALITIKA"),
        partner("CENEP", "CENZ:PO_KOMITENTU", RuleRestrict, "CENZ:ANALITIKA"),
        partner("NAZNAP", "NAZN:PO_KONTU", RuleRestrict, "NAZN:ANALITIKA"),
        partner("SKPROMET", "SKP:PO_ANALITICI", RuleRestrict, "SKP:ANALITIKA"),
        plain("STANJA"),
        plain("OSTAVKE"),
        plain("NALKASE"),
        partner("ZStavke", "ZST:PO_KOMITENTU", RuleRestrict, "ZST:ANALITIKA"),
        partner("Nazivi2", "NA2:PO_KONTU", RuleRestrict, "NA2:ANALITIKA"),
        partner("LStavke", "LST:PO_KOMITENTU", RuleRestrict, "LST:KOMITENT"),
        partner("ZASTAV", "ZAS:PO_KOMITENTU", RuleRestrict, "ZAS:KOMITENT"),
        partner("OTPREM", "OTP:PO_KUPCU", RuleRestrict, "OTP:KUPAC"),
        partner("UStavke", "UST:PO_KOMITENTU", RuleRestrict, "UST:KOMITENT"),
        plain("OStavkez"),
        partner("DSKPROM", "DSK:PO_ANALITICI", RuleRestrict, "DSK:ANALITIKA"),
        plain("DSMATIC"),
        plain("SKMATIC"),
        partner("KOMPENZ", "KOM:PO_ANALITICI", RuleNone, "KOM:ANALITIKA"),
        plain("FAKTURE"),
        plain("ULKALKUL"),
        plain("PRULKALK"),
        plain("MKALKUL"),
        plain("PREDRAC"),
        partner("RMPROMET", "RMP:PO_KOMIT", RuleNone, "RMP:KOMIT"),
        partner("NOTP", "NOTP:PO_ANALITICI", RuleNone, "NOTP:ANALITIKA"),
        partner("VRASTAV", "VRA:PO_ANALITICI", RuleNone, "VRA:ANALITIKA"),
        partner("NVRA", "NVR:PO_ANALITICI", RuleNone, "NVR:ANALITIKA"),
        partner("Rekap", "REKO:PO_ANALITICI", RuleNone, "REKO:ANALITIKA"),
        partner("OTPSTAV", "OTPS:PO_ANALITICI", RuleNone, "OTPS:ANALITIKA"),
        plain("MPRULK"),
        partner("RPOVER", "RPO:PO_KONTU", RuleNone, "RPO:ANALITIKA"),
        partner("STANJAD", "STAD:PO_ANALITICI", RuleNone, "STAD:ANALITIKA"),
        plain("OSTAVKED"),
        plain("VIRMANI"),
        plain("ARTKOMIT"),
        plain("PRIJEMN"),
        partner("KOMPNAL", "KN:PO_ANALITICI", RuleRestrict, "KN:ANALITIKA"),
        plain("IMENAKUPACA"),
        defined("KOMERC", "KMC:PO_SIFRI", RuleNone, RuleNone, "NAZ:SH_KOM", "KMC:SIFRA"),
        partner("OTKUPNAL", "OTKN:PO_SIFRI", RuleNone, "OTKN:ANALITIKA"),
        plain("ODVAGE"),
        plain("PREDRACM"),
        plain("OBRISANIODV"),
    };
    return l;
}

struct Catalogue {
    const char* table;
    const std::vector<Entry>& (*list)();
};
const Catalogue kCatalogue[] = {{"SOFERI", &soferi},   {"SOFAKONT", &sofakont}, {"VOZILA", &vozila},
                                {"VOZSERV", &vozserv}, {"VOZTANK", &voztank},   {"DISPOZ", &dispoz},
                                {"OPSTINE", &opstine}, {"NAZIVI", &nazivi}};

void registerList(db::RelationManager& rm, const std::vector<Entry>& list) {
    db::Table& me = rm.Me->Record();
    for (const Entry& e : list) {
        const TableRef other = tableByLabel(e.related);
        if (!other) continue;  // that table has not joined the library yet
        if (!e.key) {
            rm.AddRelation(other.relations());
            continue;
        }
        rm.AddRelation(other.relations(), e.update, e.remove, other.key(e.key));
        for (const Link& l : e.links) {
            db::Field* mine = me.field(l.mine);
            if (!mine) throw std::logic_error("table " + me.label() + ": no field " + l.mine);
            rm.AddRelationLink(*mine, other.field(l.other));
        }
    }
}

const char* ruleName(int r) {
    switch (r) {
        case RuleRestrict: return "restrict";
        case RuleServer: return "restrict, left to the server";
        default: return "none";
    }
}

}  // namespace

std::vector<std::string> PendingSystemRelations() {
    std::vector<std::string> out;
    for (const Catalogue& c : kCatalogue)
        for (const Entry& e : c.list())
            if (!db::findTable(e.related)) {
                std::string line = std::string(c.table) + " -> " + e.related;
                line += e.key ? std::string(" by ") + e.key + " (" + ruleName(e.update) + " / " + ruleName(e.remove) + ")"
                              : " (plain registration)";
                out.push_back(line);
            }
    return out;
}

}  // namespace dh::datalib

DH_TABLE_RELATIONS(SOFERI) { dh::datalib::registerList(rm, dh::datalib::soferi()); }
DH_TABLE_RELATIONS(SOFAKONT) { dh::datalib::registerList(rm, dh::datalib::sofakont()); }
DH_TABLE_RELATIONS(VOZILA) { dh::datalib::registerList(rm, dh::datalib::vozila()); }
DH_TABLE_RELATIONS(VOZSERV) { dh::datalib::registerList(rm, dh::datalib::vozserv()); }
DH_TABLE_RELATIONS(VOZTANK) { dh::datalib::registerList(rm, dh::datalib::voztank()); }
DH_TABLE_RELATIONS(DISPOZ) { dh::datalib::registerList(rm, dh::datalib::dispoz()); }
DH_TABLE_RELATIONS(OPSTINE) { dh::datalib::registerList(rm, dh::datalib::opstine()); }
DH_TABLE_RELATIONS(NAZIVI) { dh::datalib::registerList(rm, dh::datalib::nazivi()); }
