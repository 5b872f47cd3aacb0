// The transport register and its field checks.
#include "datalib/system/vehicles.h"
#include "datalib/runtime/table_defs.h"

#include "datalib/runtime/lookup.h"
#include "datalib/system/partners.h"

namespace {

// Trip orders: driver, vehicle, payer, customer and goods category must be
// known (fields 4 to 8).
class DispozFileManager : public dh::db::FileManager {
public:
    using dh::db::FileManager::FileManager;
    int ValidateFieldServer(int n, bool handleErrors) override {
        const int base = dh::db::FileManager::ValidateFieldServer(n, handleErrors);
        switch (n) {
            case 4:
                return CheckInFile(n, handleErrors, base, *ACCESS_SOFERI, SOF.PO_SHSOFERA,
                                   {{&SOF.SHSOFERA, &DIS.SHSOFERA}}, "DIS:SHSOFERA");
            case 5:
                return CheckInFile(n, handleErrors, base, *ACCESS_VOZILA, VOZ.PO_SHVOZILA,
                                   {{&VOZ.SHVOZILA, &DIS.SHVOZILA}}, "DIS:SHVOZILA");
            case 6:
                return CheckInFile(n, handleErrors, base, *ACCESS_NAZIVI, NAZ.PO_KONTU,
                                   {{&NAZ.ANALITIKA, &DIS.PLATILAC}}, "DIS:PLATILAC");
            case 7:
                return dh::datalib::CheckInTable(*this, n, handleErrors, base, "IMENAKUPACA", "IMEKUP:PO_IMENU",
                                                 "IMEKUP:IMEKUPCA", "DIS:ZAKOGA");
            case 8:
                return dh::datalib::CheckInTable(*this, n, handleErrors, base, "KATARTIK", "KART:PO_SHKAT",
                                                 "KART:SHKAT", "DIS:SHKAT");
            default:
                return base;
        }
    }
};

// Vehicles: the owner must be a known partner (field 6).
class VozilaFileManager : public dh::db::FileManager {
public:
    using dh::db::FileManager::FileManager;
    int ValidateFieldServer(int n, bool handleErrors) override {
        const int base = dh::db::FileManager::ValidateFieldServer(n, handleErrors);
        if (n != 6) return base;
        return CheckInFile(n, handleErrors, base, *ACCESS_NAZIVI, NAZ.PO_KONTU, {{&NAZ.ANALITIKA, &VOZ.SHVLASNIKA}},
                           "VOZ:SHVLASNIKA");
    }
};

// Service records: the vehicle must be known (field 1).
class VozservFileManager : public dh::db::FileManager {
public:
    using dh::db::FileManager::FileManager;
    int ValidateFieldServer(int n, bool handleErrors) override {
        const int base = dh::db::FileManager::ValidateFieldServer(n, handleErrors);
        if (n != 1) return base;
        return CheckInFile(n, handleErrors, base, *ACCESS_VOZILA, VOZ.PO_SHVOZILA, {{&VOZ.SHVOZILA, &VOZS.SHVOZILA}},
                           "VOZS:SHVOZILA");
    }
};

// Fuelling records: the vehicle (field 1) and the filling station (field 8)
// must be known.
class VoztankFileManager : public dh::db::FileManager {
public:
    using dh::db::FileManager::FileManager;
    int ValidateFieldServer(int n, bool handleErrors) override {
        const int base = dh::db::FileManager::ValidateFieldServer(n, handleErrors);
        switch (n) {
            case 1:
                return CheckInFile(n, handleErrors, base, *ACCESS_VOZILA, VOZ.PO_SHVOZILA,
                                   {{&VOZ.SHVOZILA, &VOZT.SHVOZILA}}, "VOZT:SHVOZILA");
            case 8:
                return CheckInFile(n, handleErrors, base, *ACCESS_NAZIVI, NAZ.PO_KONTU,
                                   {{&NAZ.ANALITIKA, &VOZT.GDE}}, "VOZT:GDE");
            default:
                return base;
        }
    }
};

}  // namespace

const dh::db::TableInfo& SOFERI::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("SOFERI", "SOF");
    return d;
}
const dh::db::TableInfo& SOFAKONT::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("SOFAKONT", "SOFA");
    return d;
}
const dh::db::TableInfo& DISPOZ::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("DISPOZ", "DIS");
    return d;
}
const dh::db::TableInfo& DISPOZS::def() {
    static const dh::db::TableInfo d{.label = "DISPOZS",
                                     .prefix = "DISS",
                                     .nameGlobal = [] { return DISPOZS_DAT.get(); },
                                     .nameGlobalLabel = "DISPOZS_DAT",
                                     .owner = &dh::datalib::CompanyOwner,
                                     .options = dh::datalib::kSqlTurboOptions,
                                     .attributes = 0x15};
    return d;
}
const dh::db::TableInfo& DISPOZV::def() {
    static const dh::db::TableInfo d{.label = "DISPOZV",
                                     .prefix = "DISV",
                                     .nameGlobal = [] { return DISPOZV_DAT.get(); },
                                     .nameGlobalLabel = "DISPOZV_DAT",
                                     .owner = &dh::datalib::CompanyOwner,
                                     .options = dh::datalib::kSqlTurboOptions,
                                     .attributes = 0x15};
    return d;
}
const dh::db::TableInfo& VOZILA::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("VOZILA", "VOZ");
    return d;
}
const dh::db::TableInfo& VOZSERV::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("VOZSERV", "VOZS");
    return d;
}
const dh::db::TableInfo& VOZTANK::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("VOZTANK", "VOZT");
    return d;
}

DH_DEFINE_TABLE(SOFERI, SOF, 1)
DH_DEFINE_TABLE(SOFAKONT, SOFA, 1)
DH_DEFINE_TABLE_FM(DISPOZ, DIS, 1, DispozFileManager)
DH_DEFINE_TABLE(DISPOZS, DISS, 1)
DH_DEFINE_TABLE(DISPOZV, DISV, 1)
DH_DEFINE_TABLE_FM(VOZILA, VOZ, 1, VozilaFileManager)
DH_DEFINE_TABLE_FM(VOZSERV, VOZS, 1, VozservFileManager)
DH_DEFINE_TABLE_FM(VOZTANK, VOZT, 1, VoztankFileManager)
