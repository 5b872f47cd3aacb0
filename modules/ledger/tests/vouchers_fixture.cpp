// The fixture of the voucher tests. See vouchers_fixture.h.
#include "modules/ledger/tests/vouchers_fixture.h"

#include <variant>

#include "datalib/runtime/globals.h"
#include "datalib/tables/ledger/ledger_tables.h"
#include "datalib/tables/vat/vat_tables.h"
#include "platform/db/engine.h"
#include "platform/rt/date.h"
#include "platform/rt/text.h"

namespace vouchertest {

using mastertest::inThread;

int32_t day(int d, int m, int y) { return dh::rt::date(m, d, y); }

void addVoucher(const std::string& dokument, int32_t datum, double duguje, double potrazuje,
                const std::string& vrsta, const std::string& opis) {
    inThread([&] {
        RELATE_NALOZI->Open();
        NAL.clear();
        NAL.VRSTA = vrsta;
        NAL.DOKUMENT = dokument;
        NAL.DATUM = datum;
        NAL.OPIS = opis;
        NAL.DUGUJE = duguje;
        NAL.POTRAZUJE = potrazuje;
        EXPECT_EQ(ACCESS_NALOZI->Insert(), 0);
        RELATE_NALOZI->Close();
    });
}

void addPosting(const Posting& p) {
    static int n = 0;
    const std::string recno = p.recno.empty() ? "P" + std::to_string(++n) : p.recno;
    inThread([&] {
        auto& conn = dh::db::threadConnection(CON.get());
        RELATE_GKPROMET->Open();
        ACCESS_GKPROMET->TryOpen();
        conn.execute(
            "INSERT INTO GKPROMET (LASTUSER, KLASA, SINTETIKA, ANALITIKA, VRSTA, DOKUMENT, TM, SINTPOG, DATUM, "
            "MESEC, SIMBOL, OPIS, DUGUJE, POTRAZUJE, RECNO, DUGEUR, POTEUR, IDPDV) "
            "VALUES (0, ?, ?, ?, ?, ?, ?, '', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {p.sint.substr(0, 1), p.sint, p.anal, p.vrsta, p.dokument, p.tm, static_cast<int64_t>(p.datum),
             static_cast<int64_t>(dh::rt::month(p.datum)), static_cast<int64_t>(p.simbol), p.opis, p.duguje,
             p.potrazuje, recno, p.dugeur, p.poteur, static_cast<int64_t>(p.idpdv)});
        RELATE_GKPROMET->Close();
    });
}

void addLine(const std::string& dokument, const std::string& sint, const std::string& anal, int32_t datum,
             double duguje, double potrazuje, int idpdv, const std::string& vrsta) {
    static int n = 0;
    const std::string recno = "T" + std::to_string(++n);
    addPosting({.sint = sint, .anal = anal, .datum = datum, .duguje = duguje, .potrazuje = potrazuje,
                .opis = "opis " + recno, .vrsta = vrsta, .dokument = dokument, .tm = "000000", .recno = recno,
                .idpdv = idpdv});
}

Voucher voucher(const std::string& dokument, const std::string& vrsta) {
    Voucher v;
    inThread([&] {
        RELATE_NALOZI->Open();
        NAL.clear();
        NAL.VRSTA = vrsta;
        NAL.DOKUMENT = dokument;
        if (ACCESS_NALOZI->TryFetch(NAL.PO_DOKUM) == 0) {
            v = {true, NAL.DATUM, dh::rt::clip(NAL.OPIS.text()), NAL.DUGUJE, NAL.POTRAZUJE};
        }
        RELATE_NALOZI->Close();
    });
    return v;
}

void setLockDate(int32_t datum) {
    inThread([&] {
        RELATE_ZKPDV->Open();
        ZKP.clear();
        ZKP.RB = 1;
        if (ACCESS_ZKPDV->TryFetch(ZKP.PO_RB) == 0) {
            ZKP.DATUM = datum;
            EXPECT_EQ(ACCESS_ZKPDV->Update(), 0);
        } else {
            ZKP.DATUM = datum;
            EXPECT_EQ(ACCESS_ZKPDV->Insert(), 0);
        }
        RELATE_ZKPDV->Close();
    });
}

void addVatType(int tip, const std::string& naziv) {
    inThread([&] {
        RELATE_TIPEVID->Open();
        TIP.clear();
        TIP.TIP = static_cast<int16_t>(tip);
        TIP.NAZIV = naziv;
        EXPECT_EQ(ACCESS_TIPEVID->Insert(), 0);
        RELATE_TIPEVID->Close();
    });
}

std::string scalar(const std::string& sql) {
    std::string out;
    inThread([&] {
        // The tables a query names exist once opened.
        RELATE_PDVEVID->Open();
        ACCESS_PDVEVID->TryOpen();
        RELATE_KNALOG->Open();
        ACCESS_KNALOG->TryOpen();
        auto cur = dh::db::threadConnection(CON.get()).query(sql);
        if (cur->next()) {
            auto v = cur->value(0);
            if (auto* i = std::get_if<int64_t>(&v)) out = std::to_string(*i);
            else if (auto* d = std::get_if<double>(&v)) out = std::to_string(*d);
            else if (auto* s = std::get_if<std::string>(&v)) out = *s;
            else if (auto* n = std::get_if<dh::db::Numeric>(&v)) out = n->text;
        }
        RELATE_KNALOG->Close();
        RELATE_PDVEVID->Close();
    });
    return out;
}

std::function<void()> withVoucher(const std::string& dokument, std::function<void()> proc) {
    return [dokument, proc] {
        RELATE_NALOZI->Open();
        NAL.clear();
        NAL.VRSTA = "FIN";
        NAL.DOKUMENT = dokument;
        ACCESS_NALOZI->TryFetch(NAL.PO_DOKUM);
        proc();
        RELATE_NALOZI->Close();
    };
}

}  // namespace vouchertest

void VouchersTest::SetUp() {
    MasterTest::SetUp();
    RAD_GOD = 2024;
    ZKDATUM = 0;
    QUERYRESULT = "";
    OP_SISTEM = "";
    COPYRIGHT = "(c) test";
}
