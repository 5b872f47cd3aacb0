// The articles with their checks and relations. See articles.h.
#include "datalib/tables/goods/articles.h"

#include <string_view>
#include <utility>
#include <vector>

#include "datalib/runtime/lookup.h"
#include "datalib/runtime/table_defs.h"
#include "datalib/tables/goods/warehouses.h"

using dh::datalib::AddPlainRelation;
using dh::datalib::AddRelationTo;
using dh::db::RuleCascade;
using dh::db::RuleNone;
using dh::db::RuleRestrict;

namespace {

// ARTIKLI: the warehouse must be in MAGACINI, the tariff in PTARIFE (a blank
// passes; message 18 names the table).
class ArtikliFileManager : public dh::db::FileManager {
public:
    using FileManager::FileManager;
    int ValidateFieldServer(int n, bool handleErrors) override {
        const int base = FileManager::ValidateFieldServer(n, handleErrors);
        switch (n) {
        case 3:
            return CheckInFile(n, handleErrors, base, ACCESS_MAGACINI, MAG.PO_SIFRI,
                               {{&MAG.SIFRA, &static_cast<ARTIKLI&>(Record()).SIFRAMAG}});
        case 8:
            return dh::datalib::CheckInTable(*this, n, handleErrors, base, "PTARIFE", "PTA:PO_TARIFI", "PTA:TARIFA",
                                             "ART:TARIFA");
        default:
            return base;
        }
    }
};

// The article's warehouse and code against the two fields of another table
// that name an article, in this order.
std::vector<std::pair<dh::db::Field*, std::string_view>> article(ARTIKLI& a, std::string_view warehouse,
                                                                  std::string_view code) {
    return {{&a.SIFRAMAG, warehouse}, {&a.ARTIKAL, code}};
}

}  // namespace

const dh::db::TableInfo& ARTIKLI::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("ARTIKLI", "ART");
    return d;
}

// ZARTIKLI is a table of its own over "ARTIKLI": its own buffer, managers
// and relations (the article as the material of norms).
const dh::db::TableInfo& ZARTIKLI::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTableOver("ZARTIKLI", "ZAR", "ARTIKLI");
    return d;
}

DH_DEFINE_TABLE_FM(ARTIKLI, ART, 18, ArtikliFileManager)
DH_DEFINE_TABLE(ZARTIKLI, ZAR, 24)

// An article with special prices, attributes, norms, cooperative rows, crops,
// costing, invoice, stock or inventory lines can be neither deleted nor given
// another code; crop transport items, cooperative debt items, production
// lines and norms take a new code along. The rest only name the article.
DH_TABLE_RELATIONS(ARTIKLI) {
    AddPlainRelation(rm, "SABLONIF");
    AddRelationTo(rm, "ARTCENEV", RuleRestrict, RuleRestrict, "ARTV:PO_ARTIKLU", article(ART, "ARTV:SIFRAMAG", "ARTV:ARTIKAL"));
    AddPlainRelation(rm, "POPMAGS");
    AddRelationTo(rm, "UTROSAK", RuleNone, RuleNone, "UTR:PO_ARTIKLU", article(ART, "UTR:SIFRAMAG", "UTR:ARTIKAL"));
    AddRelationTo(rm, "SNARUDZ", RuleNone, RuleNone, "SNAR:PO_ARTIKLU", article(ART, "SNAR:SIFRAMAG", "SNAR:ARTIKAL"));
    AddRelationTo(rm, "AARTIKLI", RuleRestrict, RuleRestrict, "AAR:PO_M_ART", article(ART, "AAR:SIFRAMAG", "AAR:ARTIKAL"));
    AddPlainRelation(rm, "OSPY");
    AddRelationTo(rm, "NORMK", RuleRestrict, RuleRestrict, "NORK:PO_ARTIKLU", article(ART, "NORK:SIFRAMAG", "NORK:ARTIKAL"));
    AddRelationTo(rm, "BRAND", RuleNone, RuleNone, "BRAND:PO_PROZVODJACU", {{&ART.PROIZVODJAC, "BRAND:PROIZVODJAC"}});
    AddPlainRelation(rm, "KATARTIK");
    AddRelationTo(rm, "LNABCENE", RuleNone, RuleNone, "LNABC:PO_ARTIKLU", {{&ART.ARTIKAL, "LNABC:ARTIKAL"}});
    rm.AddRelation(*RELATE_MAGACINI);
    AddRelationTo(rm, "ZStavke", RuleRestrict, RuleRestrict, "ZST:PO_SIFRI", article(ART, "ZST:SIFRAMAG", "ZST:ARTIKAL"));
    AddRelationTo(rm, "Kulture", RuleRestrict, RuleRestrict, "KUL:PO_SIFRIMAG", article(ART, "KUL:SIFRAMAG", "KUL:ARTIKAL"));
    AddRelationTo(rm, "PTARIFE", RuleNone, RuleNone, "PTA:PO_TARIFI", {{&ART.TARIFA, "PTA:TARIFA"}});
    AddRelationTo(rm, "OTPREM", RuleCascade, RuleRestrict, "OTP:PO_ARTIKLU", article(ART, "OTP:SIFRAMAG", "OTP:ARTIKAL"));
    AddRelationTo(rm, "OStavkez", RuleCascade, RuleRestrict, "OSTZ:PO_SIFRI", article(ART, "OSTZ:SIFRAMAG", "OSTZ:ARTIKAL"));
    AddRelationTo(rm, "PRSTAVKE", RuleCascade, RuleRestrict, "PRS:PO_SIFRI", article(ART, "PRS:SIFRAMAG", "PRS:ARTIKAL"));
    AddRelationTo(rm, "Normativ", RuleCascade, RuleRestrict, "NOR:PO_ARTIKLU", article(ART, "NOR:SIFRAMAG", "NOR:ARTIKAL"));
    AddRelationTo(rm, "PRULKALK", RuleRestrict, RuleRestrict, "PRU:PO_ARTIKLU", article(ART, "PRU:MAGACIN", "PRU:ARTIKAL"));
    AddRelationTo(rm, "FPROMET", RuleRestrict, RuleRestrict, "FPR:PO_ARTIKLU", article(ART, "FPR:MAGACIN", "FPR:ARTIKAL"));
    AddRelationTo(rm, "RMPROMET", RuleRestrict, RuleRestrict, "RMP:PO_SIFRI", article(ART, "RMP:SIFRAMAG", "RMP:ARTIKAL"));
    AddRelationTo(rm, "PRIRACUN", RuleRestrict, RuleRestrict, "PRIR:PO_ARTIKLU", article(ART, "PRIR:MAGACIN", "PRIR:ARTIKAL"));
    AddRelationTo(rm, "PREDSTAV", RuleNone, RuleNone, "PSTV:PO_ARTIKLU", article(ART, "PSTV:MAGACIN", "PSTV:ARTIKAL"));
    AddRelationTo(rm, "IRSTAV", RuleRestrict, RuleRestrict, "IRS:PO_SIFRI", article(ART, "IRS:SIFRAMAG", "IRS:ARTIKAL"));
    AddRelationTo(rm, "OTPSTAV", RuleNone, RuleNone, "OTPS:PO_ARTIKLU", article(ART, "OTPS:SIFRAMAG", "OTPS:ARTIKAL"));
    AddRelationTo(rm, "VRASTAV", RuleNone, RuleNone, "VRA:PO_ARTIKLU", article(ART, "VRA:SIFRAMAG", "VRA:ARTIKAL"));
    AddRelationTo(rm, "Rekap", RuleNone, RuleNone, "REKO:PO_ARTIKLU", article(ART, "REKO:SIFRAMAG", "REKO:ARTIKAL"));
    AddRelationTo(rm, "Rekap1", RuleNone, RuleNone, "REK1:PO_ARTIKLU", article(ART, "REK1:SIFRAMAG", "REK1:ARTIKAL"));
    AddRelationTo(rm, "OTKUPST", RuleNone, RuleNone, "OTKS:PO_ARTIKLU", article(ART, "OTKS:MAGACIN", "OTKS:ARTIKAL"));
}

// The second article row is the material of norms: production-order norms
// keep it, norms take a new warehouse and code along.
DH_TABLE_RELATIONS(ZARTIKLI) {
    AddRelationTo(rm, "NORMK", RuleRestrict, RuleRestrict, "NORK:PO_NORART",
                  {{&ZAR.SIFRAMAG, "NORK:NORMAG"}, {&ZAR.ARTIKAL, "NORK:NORART"}});
    AddRelationTo(rm, "Normativ", RuleCascade, RuleRestrict, "NOR:PO_NORART",
                  {{&ZAR.SIFRAMAG, "NOR:NORMAG"}, {&ZAR.ARTIKAL, "NOR:NORART"}});
    AddPlainRelation(rm, "CENEMAT");
    AddPlainRelation(rm, "ZStavke");
}
