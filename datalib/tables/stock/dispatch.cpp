// The dispatch notes and returns with their checks and relations. See
// dispatch.h.
#include "datalib/tables/stock/dispatch.h"

#include "datalib/runtime/lookup.h"
#include "datalib/runtime/table_defs.h"
#include "datalib/system/partners.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/partners/partner_aliases.h"
#include "datalib/tables/stock/receivers.h"
#include "datalib/tables/stock/stock_managers.h"

using dh::db::RuleNone;
using dh::db::RuleRestrict;

namespace {

// A partner code of field `n` must be in NAZIVI.
int CheckPartner(dh::db::FileManager& self, int n, bool handleErrors, int base, dh::db::Field& partner) {
    return self.CheckInFile(n, handleErrors, base, ACCESS_NAZIVI, NAZ.PO_KONTU, {{&NAZ.ANALITIKA, &partner}});
}

// NOTP: warehouse, customer, receiver, worker and book must exist.
class NotpFileManager : public dh::db::FileManager {
public:
    using FileManager::FileManager;
    int ValidateFieldServer(int n, bool handleErrors) override {
        const int base = FileManager::ValidateFieldServer(n, handleErrors);
        auto& r = static_cast<struct NOTP&>(Record());
        switch (n) {
        case 1: return dh::stock::CheckWarehouse(*this, n, handleErrors, base, r.SIFRAMAG);
        case 4: return CheckPartner(*this, n, handleErrors, base, r.ANALITIKA);
        case 10:
            return CheckInFile(n, handleErrors, base, ACCESS_PRIMIO, PRIM.PO_IME, {{&PRIM.IME, &r.IME}}, "NOTP:Ime");
        case 11:
            return CheckInFile(n, handleErrors, base, ACCESS_RADNICI, RADN.PO_SHRAD, {{&RADN.SHRAD, &r.SHRAD}},
                               "NOTP:ShRad");
        case 12:
            return CheckInFile(n, handleErrors, base, ACCESS_KOTPREM, KOT.PO_KNJIZI, {{&KOT.KNJIGA, &r.KNJIGA}},
                               "NOTP:Knjiga");
        default: return base;
        }
    }
};

// OTPSTAV: the article must exist in the line's own warehouse.
class OtpstavFileManager : public dh::db::FileManager {
public:
    using FileManager::FileManager;
    int ValidateFieldServer(int n, bool handleErrors) override {
        const int base = FileManager::ValidateFieldServer(n, handleErrors);
        auto& r = static_cast<OTPSTAV&>(Record());
        return n == 5 ? dh::stock::CheckArticle(*this, n, handleErrors, base, r.SIFRAMAG, r.ARTIKAL) : base;
    }
};

// NVRA: warehouse and customer must exist.
class NvraFileManager : public dh::db::FileManager {
public:
    using FileManager::FileManager;
    int ValidateFieldServer(int n, bool handleErrors) override {
        const int base = FileManager::ValidateFieldServer(n, handleErrors);
        auto& r = static_cast<NVRA&>(Record());
        switch (n) {
        case 1: return dh::stock::CheckWarehouse(*this, n, handleErrors, base, r.SIFRAMAG);
        case 4: return CheckPartner(*this, n, handleErrors, base, r.ANALITIKA);
        default: return base;
        }
    }
};

// VRASTAV: the article must exist in the line's own warehouse.
class VrastavFileManager : public dh::db::FileManager {
public:
    using FileManager::FileManager;
    int ValidateFieldServer(int n, bool handleErrors) override {
        const int base = FileManager::ValidateFieldServer(n, handleErrors);
        auto& r = static_cast<VRASTAV&>(Record());
        return n == 5 ? dh::stock::CheckArticle(*this, n, handleErrors, base, r.SIFRAMAG, r.ARTIKAL) : base;
    }
};

}  // namespace

const dh::db::TableInfo& KOTPREM::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("KOTPREM", "KOT");
    return d;
}
const dh::db::TableInfo& NOTP::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("NOTP", "NOTP");
    return d;
}
const dh::db::TableInfo& OTPSTAV::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("OTPSTAV", "OTPS");
    return d;
}
const dh::db::TableInfo& NVRA::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("NVRA", "NVR");
    return d;
}
const dh::db::TableInfo& VRASTAV::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("VRASTAV", "VRA");
    return d;
}

DH_DEFINE_TABLE(KOTPREM, KOT, 26)
DH_DEFINE_TABLE_FM(NOTP, NOTP, 26, NotpFileManager)
DH_DEFINE_TABLE_FM(OTPSTAV, OTPS, 26, OtpstavFileManager)
DH_DEFINE_TABLE_FM(NVRA, NVR, 26, NvraFileManager)
DH_DEFINE_TABLE_FM(VRASTAV, VRA, 26, VrastavFileManager)

// A book with notes can be neither deleted nor renumbered; the
// cooperative's purchase receipts name it without a rule.
DH_TABLE_RELATIONS(KOTPREM) {
    rm.AddRelation(*RELATE_NOTP, RuleRestrict, RuleRestrict, NOTP.PO_BROJU, {{&KOT.KNJIGA, &NOTP.KNJIGA}});
    dh::datalib::AddPlainRelation(rm, "OTKUPNAL");
}

// A note looks up its warehouse, worker, receiver and carrier; a note with
// lines can be neither deleted nor renumbered.
DH_TABLE_RELATIONS(NOTP) {
    rm.AddRelation(*RELATE_MAGACINI, RuleNone, RuleNone, MAG.PO_SIFRI, {{&NOTP.SIFRAMAG, &MAG.SIFRA}});
    rm.AddRelation(*RELATE_NAZIVI);
    rm.AddRelation(*RELATE_RADNICI, RuleNone, RuleNone, RADN.PO_SHRAD, {{&NOTP.SHRAD, &RADN.SHRAD}});
    rm.AddRelation(*RELATE_PRIMIO, RuleNone, RuleNone, PRIM.PO_IME, {{&NOTP.IME, &PRIM.IME}});
    rm.AddRelation(*RELATE_OTPSTAV, RuleRestrict, RuleRestrict, OTPS.PO_BROJU,
                   {{&NOTP.KNJIGA, &OTPS.KNJIGA}, {&NOTP.BROJ, &OTPS.BROJ}});
    rm.AddRelation(*RELATE_KOTPREM);
    rm.AddRelation(*RELATE_PNAZIV, RuleNone, RuleNone, PNA.PO_KONTU, {{&NOTP.PREVOZNIK, &PNA.ANALITIKA}});
}

DH_TABLE_RELATIONS(OTPSTAV) {
    rm.AddRelation(*RELATE_NOTP);
    rm.AddRelation(*RELATE_ARTIKLI);
    rm.AddRelation(*RELATE_NAZIVI);
}

// A return with lines can be neither deleted nor renumbered.
DH_TABLE_RELATIONS(NVRA) {
    rm.AddRelation(*RELATE_VRASTAV, RuleRestrict, RuleRestrict, VRA.PO_BROJU, {{&NVR.BROJ, &VRA.BROJ}});
    rm.AddRelation(*RELATE_NAZIVI);
    rm.AddRelation(*RELATE_MAGACINI, RuleNone, RuleNone, MAG.PO_SIFRI, {{&NVR.SIFRAMAG, &MAG.SIFRA}});
}

DH_TABLE_RELATIONS(VRASTAV) {
    rm.AddRelation(*RELATE_NVRA);
    rm.AddRelation(*RELATE_ARTIKLI);
    rm.AddRelation(*RELATE_NAZIVI);
}
