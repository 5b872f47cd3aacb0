// The wholesale invoice posting KNJIZIFAKTURU on a FIFO warehouse: posting
// (re-posting) one invoice of 20 goods lines, each issued across two price
// layers, next to the raw statements that write the same rows: every row the
// posting writes for the invoice (stock, ledger lines, partner row, VAT book,
// sales-tax row) deleted and inserted again by one prepared INSERT each, the
// voucher and invoice headers updated, the log row added, in one
// transaction; and 1,000 invoices of 5 lines posted one after the other (or
// the numbers given). Runs on the engine DH_TEST_ENGINE chooses (sqlite, or
// postgres with DH_TEST_PG set as for the tests); prints milliseconds (best
// of 25 taken in turn, or the turns given) and the ratio posting / raw
// statements. Then the group posting of shop invoices (GrupnoKnjF's run)
// over as many till invoices of the same lines.
//     bench_invoice_posting_bench [invoices] [lines per invoice] [turns]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <tuple>
#include <string>
#include <vector>

#include "bench/bench_timing.h"
#include "datalib/runtime/globals.h"
#include "datalib/system/logs.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/invoice_aux/posting_taxes.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "datalib/tables/ledger/vouchers.h"
#include "datalib/tables/partners/currency_ledger.h"
#include "datalib/tables/partners/partner_tables.h"
#include "datalib/tables/stock/vouchers.h"
#include "datalib/tables/vat/vat_records.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/posting/group_posting.h"
#include "platform/db/engine.h"
#include "platform/db/scoped.h"
#include "platform/db/sql.h"
#include "platform/rt/date.h"
#include "platform/rt/threads.h"
#include "platform/testing/library_environment.h"
#include "platform/testing/testdb.h"
#include "platform/ui/scripted_driver.h"

namespace {

using dh::bench::bestMs;

constexpr int kDay = 81522;  // 10 March 2024
constexpr int kArticles = 200;

void inThread(const std::function<void()>& f) { dh::rt::startThread(f).join(); }

std::string n(long v) { return std::to_string(v); }

std::string broj(long i) {
    std::string s = n(i);
    return std::string(5 - s.size(), '0') + s;
}

// Warehouse 001 on FIFO prices; `kArticles` articles, each with two
// receipts (1,000 at 4.00 and 100,000 at 5.00); invoice 00000 of 20 lines
// (article i, 1,005 pieces: two layers each) and invoices 00001.. of
// `lines` lines each (5 pieces of article (invoice x lines + line) modulo the
// articles).
void seed(long invoices, long lines) {
    inThread([&] {
        dh::db::OpenTables open(ACCESS_MAGACINI, ACCESS_ARTIKLI, ACCESS_RMPROMET, ACCESS_FAKTURE, ACCESS_FPROMET);
        open.MakeUsable();
        auto& c = dh::db::threadConnection(CON.get());
        c.begin(600000);
        c.execute("INSERT INTO MAGACINI (SIFRA, NAZIV, VRSTACENA, SINTETIKA, ANALITIKA, OPSTINA) VALUES "
                  "('001', 'Veleprodaja', 'FIFO', '132', '00001', '07')");
        c.execute("INSERT INTO ARTIKLI (LASTUSER, SIFRAMAG, ARTIKAL, NAZIV, BARCODE, JEDMERE, TARIFA) WITH RECURSIVE "
                  "n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " + n(kArticles - 1) + ") "
                  "SELECT 0, '001', 'A' || CAST(i AS TEXT), 'Artikal ' || CAST(i AS TEXT), CAST(1000000 + i AS TEXT), "
                  "'kom', '002' FROM n");
        for (auto [q, p, k] : {std::tuple{1000, 4.0, 1}, std::tuple{100000, 5.0, 2}})
            c.execute("INSERT INTO RMPROMET (LASTUSER, SIFRAMAG, ARTIKAL, VRSTAKNJIZ, NALOG, DATUM, DUGPOT, RECNO, KOLICINA, "
                      "CENA, IZNOS, ULAZ, IZLAZ, DUGUJE, POTRAZUJE, SIMBOL, GRUPA) WITH RECURSIVE n(i) AS (SELECT 0 UNION "
                      "ALL SELECT i + 1 FROM n WHERE i < " + n(kArticles - 1) + ") SELECT 0, '001', 'A' || CAST(i AS TEXT), "
                      "'K', '0000" + n(k) + "', 81500, 'D', 'R" + n(k) + "' || CAST(i AS TEXT), " + n(q) + ", ?, " +
                      n(q) + " * ?, " + n(q) + ", 0, " + n(q) + " * ?, 0, 0, 0 FROM n",
                      {p, p, p});
        c.execute("INSERT INTO FAKTURE (MAGACIN, VRSTAKNJIZ, BROJ, DATUM, KONTO, KUPAC, POREZ, ROK_PLACANJA, PROKNJIZENO, "
                  "BROJ_OTPREM, TM) WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                  n(invoices) + ") SELECT '001', 'F', SUBSTR(CAST(100000 + i AS TEXT), 2, 5), " + n(kDay) +
                  ", '202', '00007', 'Ima', 15, 0, '', '000000' FROM n");
        const std::string lineCols =
            "INSERT INTO FPROMET (LASTUSER, RBR, MAGACIN, VRSTAKNJIZ, BROJ, ARTIKAL, NAZIV, SINT_POR, TARIFA, STOPA, "
            "IZNOS_POREZA, KOLICINA, ROB_CENA, RABAT, IZN_RABATA, FAK_CENA, IZNOS) ";
        c.execute(lineCols + "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 19) SELECT 0, "
                  "SUBSTR(CAST(100 + i AS TEXT), 2, 2), '001', 'F', '00000', 'A' || CAST(i AS TEXT), 'Artikal', '270', "
                  "'07002', 20, 2010, 1005, 10, 0, 0, 10, 10050 FROM n");
        c.execute(lineCols + "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                  n(invoices * lines - 1) + ") SELECT 0, SUBSTR(CAST(100 + i % " + n(lines) + " AS TEXT), 2, 2), '001', "
                  "'F', SUBSTR(CAST(100001 + i / " + n(lines) + " AS TEXT), 2, 5), 'A' || CAST(i % " + n(kArticles) +
                  " AS TEXT), 'Artikal', '270', '07002', 20, 10, 5, 10, 0, 0, 10, 50 FROM n");
        c.commit();
        if (dh::testing::engine() == dh::db::EngineKind::Postgres) c.execute("ANALYZE");
    });
}

// Warehouse 002 on actual prices with the same articles, and till invoices
// 00001.. of till 2 on account 203 there, each with `lines` lines like the
// wholesale invoices', for the group posting of shop invoices.
void seedShop(long invoices, long lines) {
    inThread([&] {
        dh::db::OpenTables open(ACCESS_MAGACINI, ACCESS_ARTIKLI, ACCESS_FAKTURE, ACCESS_FPROMET);
        open.MakeUsable();
        auto& c = dh::db::threadConnection(CON.get());
        c.begin(600000);
        c.execute("INSERT INTO MAGACINI (SIFRA, NAZIV, VRSTACENA, SINTETIKA, ANALITIKA, OPSTINA) VALUES "
                  "('002', 'Magacin 2', 'Stvarne', '132', '00002', '07')");
        c.execute("INSERT INTO ARTIKLI (LASTUSER, SIFRAMAG, ARTIKAL, NAZIV, BARCODE, JEDMERE, TARIFA) SELECT 0, '002', "
                  "ARTIKAL, NAZIV, BARCODE, JEDMERE, '002' FROM ARTIKLI WHERE SIFRAMAG = '001'");
        c.execute("INSERT INTO FAKTURE (MAGACIN, VRSTAKNJIZ, BROJ, DATUM, KONTO, KUPAC, POREZ, ROK_PLACANJA, PROKNJIZENO, "
                  "BROJ_OTPREM, TM) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                  n(invoices) + ") SELECT '002', '2', SUBSTR(CAST(100000 + i AS TEXT), 2, 5), " + n(kDay) +
                  ", '203', '00007', 'Ima', 15, 0, '', '000000' FROM n");
        c.execute("INSERT INTO FPROMET (LASTUSER, RBR, MAGACIN, VRSTAKNJIZ, BROJ, ARTIKAL, NAZIV, SINT_POR, TARIFA, STOPA, "
                  "IZNOS_POREZA, KOLICINA, ROB_CENA, RABAT, IZN_RABATA, FAK_CENA, IZNOS) WITH RECURSIVE n(i) AS "
                  "(SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " + n(invoices * lines - 1) + ") SELECT 0, "
                  "SUBSTR(CAST(100 + i % " + n(lines) + " AS TEXT), 2, 2), '002', '2', SUBSTR(CAST(100001 + i / " +
                  n(lines) + " AS TEXT), 2, 5), 'A' || CAST(i % " + n(kArticles) + " AS TEXT), 'Artikal', '270', "
                  "'07002', 20, 10, 5, 10, 0, 0, 10, 50 FROM n");
        c.commit();
        if (dh::testing::engine() == dh::db::EngineKind::Postgres) c.execute("ANALYZE");
    });
}

// Posts invoice `number` as the invoice list does: the header in the
// buffer, KNJIZIFAKTURU with mode 0.
void postInvoice(const std::string& number) {
    FAK.clear();
    FAK.MAGACIN = "001";
    FAK.VRSTAKNJIZ = "F";
    FAK.BROJ = number;
    if (ACCESS_FAKTURE->TryFetch(FAK.PO_BROJU) != 0 || dh::billbook::KNJIZIFAKTURU(0) != 0)
        std::fprintf(stderr, "posting of %s failed\n", number.c_str());
}

// The rows one posting of invoice 00000 writes, table by table: the rows
// it deletes and inserts again (stock, ledger lines, partner rows, VAT book,
// sales-tax rows) and the rows it updates in place (the voucher header, the
// invoice header). `where` selects them as the posting's own deletes do.
struct Written {
    std::string table;
    std::string where;
    bool update = false;               // an UPDATE of the row, not delete + insert
    std::string write;                 // INSERT INTO <table> VALUES (?, ...) or UPDATE <table> SET ... WHERE ...
    std::vector<dh::db::Params> rows;  // the rows as the posting left them
};

Written rowsOf(std::string table, std::string where, bool update = false) {
    Written w;
    w.table = std::move(table);
    w.where = std::move(where);
    w.update = update;
    return w;
}

std::vector<Written> writtenSets() {
    return {
        rowsOf("RMPROMET", "SIFRAMAG = '001' AND VRSTAKNJIZ = 'F' AND NALOG = '00000'"),
        rowsOf("GKPROMET", "VRSTA = 'F01' AND DOKUMENT = 'F00000'"),
        rowsOf("SKPROMET", "NALOG = 'F00000' AND SUBSTR(VEZA, 7, 3) = '001' AND SIMBOL = 120"),
        rowsOf("DSKPROM", "DBROJ = 'F010000'"),
        rowsOf("PRPROMET", "VRSTAVEZE = 'F' AND VEZA = '000000001'"),
        rowsOf("PDVEVID", "DOKUMENT = 'F01F00000'"),
        rowsOf("NALOZI", "VRSTA = 'F01' AND DOKUMENT = 'F00000'", true),
        rowsOf("FAKTURE", "MAGACIN = '001' AND VRSTAKNJIZ = 'F' AND BROJ = '00000'", true),
    };
}

// Reads the rows of every set as the posting left them and builds the
// statement that writes one of them.
void readWritten(dh::db::Connection& c, std::vector<Written>& sets) {
    for (Written& w : sets) {
        auto q = c.query("SELECT * FROM " + w.table + " WHERE " + w.where);
        if (w.update) {
            w.write = "UPDATE " + w.table + " SET ";
            for (int i = 0; i < q->columnCount(); ++i) w.write += (i ? ", " : "") + q->columnName(i) + " = ?";
            w.write += " WHERE " + w.where;
        } else {
            w.write = "INSERT INTO " + w.table + " VALUES (";
            for (int i = 0; i < q->columnCount(); ++i) w.write += i ? ", ?" : "?";
            w.write += ")";
        }
        while (q->next()) {
            dh::db::Params p;
            for (int i = 0; i < q->columnCount(); ++i) p.push_back(q->value(i));
            w.rows.push_back(std::move(p));
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    const long invoices = argc > 1 ? std::atol(argv[1]) : 1000;
    const long lines = argc > 2 ? std::atol(argv[2]) : 5;
    const int turns = argc > 3 ? std::atoi(argv[3]) : 25;
    const char* engine = dh::testing::engine() == dh::db::EngineKind::Postgres ? "postgres" : "sqlite";
    dh::testing::LibraryEnvironment env("dh_ipb");
    env.SetUp();
    CON = dh::testing::freshDatabase(2024);
    GLO_NAME = "bench";
    auto t0 = std::chrono::steady_clock::now();
    seed(invoices, lines);
    const double seedMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();

    double post = 0, raw = 0, all = 0, group = 0;
    int groupPosted = 0;
    size_t rows = 0;
    std::string written;
    dh::ui::ScriptedDriver driver;
    driver.onFailure([](const std::string& what) { std::fprintf(stderr, "unexpected: %s\n", what.c_str()); });
    dh::ui::Script s;
    driver.run(
        [&] {
            dh::db::OpenTables open(ACCESS_FAKTURE, ACCESS_RMPROMET, ACCESS_YLOG);
            open.MakeUsable();
            postInvoice("00000");
            auto& c = dh::db::threadConnection(CON.get());
            auto sets = writtenSets();
            readWritten(c, sets);
            // A table the posting leaves no row in is not written.
            for (const Written& w : sets) {
                rows += w.rows.size();
                written += std::string(written.empty() ? "" : ", ") + w.table + " " + std::to_string(w.rows.size());
            }
            // The same rows by plain statements: every row the posting
            // deletes and inserts again, the two headers updated, the log
            // row added; one prepared statement per row, one transaction.
            long logRow = 0;
            auto rawOnce = [&] {
                c.begin(1000);
                for (const Written& w : sets)
                    if (!w.update && !w.rows.empty()) c.execute("DELETE FROM " + w.table + " WHERE " + w.where);
                for (const Written& w : sets)
                    for (const auto& p : w.rows) c.execute(w.write, p);
                c.execute("INSERT INTO YLOG (USERNAME, COMPUTERNAME, IP, VREME, NALOG, VRSTA) VALUES "
                          "('bench', '', '', ?, 'M001F00000', 9)",
                          {"R" + std::to_string(++logRow)});
                c.commit();
            };
            // Turn about, so that both meet the same load of the machine.
            post = raw = 1e300;
            for (int i = 0; i < turns; ++i) {
                post = std::min(post, bestMs([] { postInvoice("00000"); }, 1));
                raw = std::min(raw, bestMs(rawOnce, 1));
            }
            auto t = std::chrono::steady_clock::now();
            for (long i = 1; i <= invoices; ++i) postInvoice(broj(i));
            all = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();

            seedShop(invoices, lines);
            t = std::chrono::steady_clock::now();
            const auto r = dh::billbook::posting::PostShopInvoices("203", kDay, kDay, {});
            group = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
            groupPosted = r.posted;
        },
        s);

    std::printf("%s, FIFO warehouse, %d articles with two price layers (seeded in %.0f ms; best of %d taken in turn, ms)\n", engine,
                kArticles, seedMs, turns);
    std::printf("  20-line invoice: %zu rows written (%s, YLOG 1)\n", rows + 1, written.c_str());
    std::printf("  KNJIZIFAKTURU %8.2f   raw statements %8.2f   ratio %.2f\n", post, raw, post / raw);
    std::printf("  %ld invoices of %ld lines posted in a row   %9.0f ms   %.2f ms per invoice\n", invoices, lines, all,
                all / static_cast<double>(invoices));
    std::printf("  group posting of %ld shop invoices of %ld lines, actual prices (%d posted)   %9.0f ms   %.2f ms per "
                "invoice\n",
                invoices, lines, groupPosted, group, group / static_cast<double>(invoices));
    dh::testing::cleanupTestDatabases();
    env.TearDown();
    return 0;
}
