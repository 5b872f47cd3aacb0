// What the tests of the VAT return share. See vat_return_fixture.h.
#include "modules/vat/tests/vat_return_fixture.h"

#include "datalib/tables/bank/statement_lines.h"
#include "datalib/tables/payroll/payer.h"
#include "datalib/tables/vat/popdv.h"
#include "datalib/tables/vat/record_types.h"
#include "datalib/tables/vat/tests/vat_templates.h"
#include "datalib/tables/vat/vat_records.h"
#include "datalib/tables/vat/vat_work_tables.h"
#include "platform/db/scoped.h"

namespace returntest {

void addMappedType(const TypeMap& t) {
    vattest::inThread([&] {
        dh::db::OpenTables open(ACCESS_TIPEVID);
        TIP.clear();
        TIP.TIP = static_cast<int16_t>(t.tip);
        TIP.NAZIV = "Vrsta " + std::to_string(t.tip);
        TIP.AOP_01 = static_cast<int16_t>(t.aop01);
        TIP.AOP_O2 = static_cast<int16_t>(t.aopO2);
        TIP.AOP_PDV1 = static_cast<int16_t>(t.aopPdv1);
        TIP.AOP_PDV2 = static_cast<int16_t>(t.aopPdv2);
        TIP.AOP_IZNOS = static_cast<int16_t>(t.aopIznos);
        TIP.ID_POPDV = t.idPopdv;
        TIP.ID_SPEC = t.idSpec;
        EXPECT_EQ(ACCESS_TIPEVID->Insert(), 0) << t.tip;
    });
}

void addRecords(const std::vector<Record>& records) {
    vattest::inThread([&] {
        dh::db::OpenTables open(ACCESS_PDVEVID);
        for (const Record& r : records) {
            PDV.clear();
            PDV.TIP = static_cast<int16_t>(r.tip);
            PDV.DATUM = r.datum;
            PDV.DOKUMENT = r.dokument;
            PDV.OPIS = r.opis;
            PDV.IZNOS = r.iznos;
            PDV.OSNOVA1 = r.osnova1;
            PDV.OSNOVA2 = r.osnova2;
            PDV.PDV1 = r.pdv1;
            PDV.PDV2 = r.pdv2;
            EXPECT_EQ(ACCESS_PDVEVID->Insert(), 0) << r.dokument;
        }
    });
}

void addBankLine(int32_t datum, const std::string& opis, const std::string& dugpot, double duguje, int idpdv) {
    vattest::inThread([&] {
        dh::db::OpenTables open(ACCESS_BKPROMET);
        BKP.clear();
        BKP.IZVOD = 1;
        BKP.DATUM = datum;
        BKP.OPIS = opis;
        BKP.DUGPOT = dugpot;
        BKP.DUGUJE = duguje;
        BKP.IDPDV = static_cast<int16_t>(idpdv);
        EXPECT_EQ(ACCESS_BKPROMET->Insert(), 0);
    });
}

void addPayer(const Payer& p) {
    vattest::inThread([&] {
        dh::db::OpenTables open(ACCESS_XEISPLAT);
        XEI.clear();
        XEI.SIFRA = 1;
        XEI.PORESKIIDENTIFIKACIONIBROJ = p.pib;
        XEI.EMAIL = p.email;
        XEI.IMEPREZIMEPODNOSIOCA = p.name;
        XEI.PDVPERIOD = static_cast<uint8_t>(p.pdvPeriod);
        XEI.TIPISPLATIOCA = static_cast<uint8_t>(p.type);
        EXPECT_EQ(ACCESS_XEISPLAT->Insert(), 0);
    });
}

void fillPositions() {
    vattest::inThread([] {
        dh::db::OpenTables open(ACCESS_POPDV);
        for (const TemplateRow& t : popdvTemplate()) {
            POPDV.clear();
            POPDV.ID = t.code;
            POPDV.NAZIV = t.text;
            POPDV.REDBR = static_cast<int16_t>(t.redbr);
            ASSERT_EQ(ACCESS_POPDV->Insert(), 0) << t.code;
        }
    });
}

std::map<int, double> readPositions() {
    std::map<int, double> out;
    dh::db::OpenTables open(ACCESS_REKAOP);
    if (ACCESS_REKAOP->Set(REK.PO_AOP, false) != 0) return out;
    while (ACCESS_REKAOP->Next() == 0) out[REK.AOP_01] = REK.IZNOS;
    return out;
}

std::map<int, Amounts> readAnnex() {
    std::map<int, Amounts> out;
    dh::db::OpenTables open(ACCESS_POPDVX);
    if (ACCESS_POPDVX->Set(PO.PO_REDBR, false) != 0) return out;
    while (ACCESS_POPDVX->Next() == 0)
        out[PO.REDBR] = {PO.IZNOS.toDouble(), PO.OSNOVA1.toDouble(), PO.OSNOVA2.toDouble(), PO.PDV1.toDouble(),
                         PO.PDV2.toDouble()};
    return out;
}

}  // namespace returntest
