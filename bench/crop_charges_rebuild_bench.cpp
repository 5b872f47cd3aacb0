// The rebuild of growers' debt orders PROVERAZADUZENJAZAD over 10,000 posted
// crop-charge invoices of 5 lines each (or the numbers given), every invoice
// with an earlier order of one line to replace, next to the bare statements
// that do the same work (delete the orders' lines and headers, insert the
// lines and headers, in one transaction). Runs on the engine DH_TEST_ENGINE
// chooses (sqlite, or postgres with DH_TEST_PG set as for the tests); prints
// milliseconds (best of 3) and the ratio rebuild / bare statements.
//     bench_crop_charges_rebuild_bench [invoices] [lines per invoice]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "bench/bench_timing.h"
#include "datalib/runtime/globals.h"
#include "datalib/system/partners.h"
#include "datalib/tables/cooperative/debt_orders.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "modules/invoicing/posting/crop_charges.h"
#include "platform/db/engine.h"
#include "platform/db/scoped.h"
#include "platform/rt/threads.h"
#include "platform/testing/library_environment.h"
#include "platform/testing/testdb.h"
#include "platform/ui/scripted_driver.h"

namespace {

using dh::bench::bestMs;

std::string n(long v) { return std::to_string(v); }

// Invoices 00000.. of warehouse 001, posted, charged against crop 001/K1,
// each with `lines` lines and an earlier debt order of one line.
void seed(long invoices, long lines) {
    dh::rt::startThread([&] {
        dh::db::OpenTables open(ACCESS_FAKTURE, ACCESS_FPROMET, ACCESS_ZSTAVKE, ACCESS_ZNALOG, ACCESS_NAZIVI);
        open.MakeUsable();
        auto& c = dh::db::threadConnection(CON.get());
        c.begin(600000);
        c.execute("INSERT INTO NAZIVI (ANALITIKA, NAZIV1) VALUES ('00007', 'Kupac doo')");
        const std::string numbers = "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                                    n(invoices - 1) + ") ";
        const std::string broj = "SUBSTR(CAST(100000 + i AS TEXT), 2, 5)";
        c.execute("INSERT INTO FAKTURE (MAGACIN, VRSTAKNJIZ, BROJ, DATUM, DATUM_OTPREM, KONTO, KUPAC, PROKNJIZENO, ZAD, "
                  "SIFRAMAGP, ARTIKAL, TM) " + numbers + "SELECT '001', 'F', " + broj +
                  ", 81522, 81521, '202', '00007', 2, 1, '001', 'K1', '000001' FROM n");
        c.execute("INSERT INTO FPROMET (LASTUSER, RBR, MAGACIN, VRSTAKNJIZ, BROJ, ARTIKAL, KOLICINA, FAK_CENA, IZNOS, "
                  "IZN_RABATA, STOPA, KOLICINAP) WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE "
                  "i < " + n(invoices * lines - 1) + ") SELECT 0, SUBSTR(CAST(100 + i % " + n(lines) +
                  " AS TEXT), 2, 2), '001', 'F', SUBSTR(CAST(100000 + i / " + n(lines) +
                  " AS TEXT), 2, 5), 'A' || CAST(i % 200 AS TEXT), 5, 10, 50, 0, 20, 2.5 FROM n");
        c.execute("INSERT INTO ZNALOG (NALOG, OPIS, DATUM, COMP) " + numbers + "SELECT 'A' || SUBSTR(" + broj +
                  ", 2, 4), 'staro', 0, 0 FROM n WHERE i < 10000");
        c.execute("INSERT INTO ZSTAVKE (NALOG, ARTIKAL, RECNO) " + numbers + "SELECT 'A' || SUBSTR(" + broj +
                  ", 2, 4), 'OLD', 'old' FROM n WHERE i < 10000");
        c.commit();
        if (dh::testing::engine() == dh::db::EngineKind::Postgres) c.execute("ANALYZE");
    }).join();
}

}  // namespace

int main(int argc, char** argv) {
    const long invoices = argc > 1 ? std::atol(argv[1]) : 10000;
    const long lines = argc > 2 ? std::atol(argv[2]) : 5;
    const char* engine = dh::testing::engine() == dh::db::EngineKind::Postgres ? "postgres" : "sqlite";
    dh::testing::LibraryEnvironment env("dh_zrb");
    env.SetUp();
    CON = dh::testing::freshDatabase(2024);
    GLO_NAME = "bench";
    seed(invoices, lines);

    dh::ui::ScriptedDriver driver;
    driver.onFailure([](const std::string& what) { std::fprintf(stderr, "unexpected: %s\n", what.c_str()); });
    const double rebuild = bestMs([&] {
        dh::ui::Script s;
        s.message("Provara", 1);
        driver.run(dh::billbook::PROVERAZADUZENJAZAD, s);
    });
    double bare = 0;
    dh::rt::startThread([&] {
        dh::db::OpenTables open(ACCESS_FAKTURE, ACCESS_FPROMET, ACCESS_ZSTAVKE, ACCESS_ZNALOG, ACCESS_NAZIVI);
        open.MakeUsable();
        auto& c = dh::db::threadConnection(CON.get());
        const std::string order = "'A' || SUBSTR(F.BROJ, 2, 4)";
        const std::string taken = "F.MAGACIN = '001' AND F.PROKNJIZENO <> 0 AND F.ZAD <> 0";
        bare = bestMs([&] {
            c.begin(1000);
            c.execute("DELETE FROM ZSTAVKE WHERE NALOG IN (SELECT " + order + " FROM FAKTURE AS F WHERE " + taken + ")");
            c.execute("DELETE FROM ZNALOG WHERE NALOG IN (SELECT " + order + " FROM FAKTURE AS F WHERE " + taken + ")");
            c.execute("INSERT INTO ZSTAVKE (NALOG, DATUM, TIP, ANALITIKA, SIFRAMAG, ARTIKAL, KOLICINA, CENA, IZNOS, ZMAG, "
                      "ZART, PARITET, DUGUJE, PDV1, RECNO) SELECT " + order + ", F.DATUM_OTPREM, 99, F.KUPAC, F.MAGACIN, "
                      "L.ARTIKAL, L.KOLICINA, L.FAK_CENA, L.IZNOS, F.SIFRAMAGP, F.ARTIKAL, L.KOLICINAP, L.IZNOS * 1.2, "
                      "L.IZNOS * 0.2, F.BROJ || L.RBR FROM FAKTURE AS F JOIN FPROMET AS L ON L.MAGACIN = F.MAGACIN AND "
                      "L.VRSTAKNJIZ = F.VRSTAKNJIZ AND L.BROJ = F.BROJ WHERE " + taken);
            c.execute("INSERT INTO ZNALOG (NALOG, OPIS, DATUM, COMP) SELECT " + order + ", F.BROJ || '/001 - ' || "
                      "N.NAZIV1, F.DATUM_OTPREM, 0 FROM FAKTURE AS F LEFT JOIN NAZIVI AS N ON N.ANALITIKA = F.KUPAC "
                      "WHERE " + taken);
            c.commit();
        });
    }).join();
    std::printf("%s, %ld posted crop-charge invoices of %ld lines, each replacing an earlier order (best of 3, ms)\n",
                engine, invoices, lines);
    std::printf("  PROVERAZADUZENJAZAD %9.0f   bare statements %9.0f   ratio %.2f\n", rebuild, bare, rebuild / bare);
    dh::testing::cleanupTestDatabases();
    env.TearDown();
    return 0;
}
