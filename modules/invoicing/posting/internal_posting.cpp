// The delete phase and the writing stages of the internal invoice posting.
// See internal_posting.h.
#include <map>
#include <random>
#include <utility>

#include "datalib/runtime/globals.h"
#include "datalib/tables/costing/price_change_log.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/price_logs.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/invoice_aux/posting_taxes.h"
#include "datalib/tables/invoices/internal_invoices.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/ledger/vouchers.h"
#include "datalib/tables/shop/article_cards.h"
#include "datalib/tables/shop/shop_articles.h"
#include "datalib/tables/shop/shop_register.h"
#include "datalib/tables/shop/shop_turnover.h"
#include "datalib/tables/stock/vouchers.h"
#include "datalib/tables/vat/tax_rates.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/posting/internal_posting.h"
#include "platform/db/scoped.h"
#include "platform/rt/date.h"
#include "platform/rt/number.h"
#include "platform/rt/text.h"

namespace dh::billbook::posting {

namespace {

double Round2(double v) { return dh::rt::roundPlaces(v, 2); }

// The issuing warehouse's code as a number ("001" gives 1): the shop cards'
// SIMBOL.
int64_t WarehouseNumber(const std::string& mag) {
    int64_t v = 0;
    for (char c : mag) {
        if (c < '0' || c > '9') break;
        v = v * 10 + (c - '0');
    }
    return v;
}

// A random number 1..999 of the price logs' row identity.
int RandomPart() {
    thread_local std::mt19937 rng{std::random_device{}()};
    return std::uniform_int_distribution<int>(1, 999)(rng);
}

std::string UserName() {
    std::string u = GLO_NAME.get();
    u.erase(u.find_last_not_of(' ') + 1);
    return u;
}

}  // namespace

void DeleteInternalPosting(Run& run, InternalRun& ir) {
    const std::string broj = IRA.BROJ.clipped();
    run.Step(0);
    run.Phase("BRIŠEM PRODAVNICE");
    run.Part({});
    run.Sql(*ACCESS_PROMETPR, " #PA ",
            "DELETE FROM PROMETPR WHERE SIFRA = ? AND VRSTAKNJIZ = ? AND BROJ = ? AND MAGACIN = ?",
            {ir.shop, ir.kind, broj, ir.mag});
    // What the earlier posting added to the shop's price-list rows is taken
    // back with its cards, so that posting again adds it once.
    const std::string cards =
        "FROM PRARTPRO P WHERE P.SIFRAPRO = ARTPROD.SIFRAPRO AND P.SIFRAMAG = ARTPROD.SIFRAMAG AND "
        "P.ARTIKAL = ARTPROD.ARTIKAL AND P.VRSTAKNJIZ = ? AND P.NALOG = ? AND P.SIMBOL = ?";
    const dh::db::Params card{ir.kind, ir.broj, WarehouseNumber(ir.mag)};
    dh::db::Params takeBack = card;
    takeBack.insert(takeBack.end(), card.begin(), card.end());
    takeBack.push_back(ir.shop);
    takeBack.insert(takeBack.end(), card.begin(), card.end());
    run.Sql(*ACCESS_ARTPROD, " #PA ",
            "UPDATE ARTPROD SET ULAZ = ULAZ - (SELECT SUM(P.ULAZ) " + cards + "), DUGUJE = DUGUJE - (SELECT SUM(P.DUGUJE) " +
                cards + ") WHERE SIFRAPRO = ? AND EXISTS (SELECT 1 " + cards + ")",
            takeBack);
    run.Sql(*ACCESS_PRARTPRO, " #PA ",
            "DELETE FROM PRARTPRO WHERE SIFRAPRO = ? AND VRSTAKNJIZ = ? AND NALOG = ? AND SIMBOL = ?",
            {ir.shop, ir.kind, ir.broj, WarehouseNumber(ir.mag)});
    run.Phase("BRIŠEM ROBNO");
    run.Part({});
    run.Sql(*ACCESS_RMPROMET, " #RM ", "DELETE FROM RMPROMET WHERE SIFRAMAG = ? AND VRSTAKNJIZ = ? AND NALOG = ?",
            {ir.mag, ir.kind, broj});
    // A posting that keeps the shop's prices keeps the earlier price rows too.
    if (ir.priceChange) run.Sql(*ACCESS_YCENENIV, " #CN ", "DELETE FROM YCENENIV WHERE NALOG = ?", {ir.LogKey()});
    run.Phase("BRIŠEM POREZE");
    run.Part({});
    run.Sql(*ACCESS_IRPOREZI, " #IRP ", "DELETE FROM IRPOREZI WHERE MAGACIN = ? AND VRSTAKNJIZ = ? AND BROJ = ?",
            {ir.mag, ir.kind, broj});
    run.Phase("BRIŠEM IZ G.K.");
    run.Part({});
    run.Sql(*ACCESS_GKPROMET, " #GK ", "DELETE FROM GKPROMET WHERE VRSTA = ? AND DOKUMENT = ?",
            {ir.voucherKind, ir.broj});
    IRA.NABVREDROBE = 0;
    IRA.RUC = 0;
    IRA.POREZ = 0;
    IRA.PRODVREDROBE = 0;
}

void InternalLedgerLine(Run& run, const InternalRun& ir, const std::string& sint, const std::string& anal,
                        double debit, double credit, int step) {
    const double amount = debit != 0 ? debit : credit;
    if (sint != "999" && ir.warehouseAccount != "999" && Round2(amount) != 0) {
        run.Step(step);
        run.Exec(*ACCESS_GKPROMET,
                 "INSERT INTO GKPROMET (LASTUSER, KLASA, SINTETIKA, ANALITIKA, VRSTA, DOKUMENT, TM, SINTPOG, "
                 "DATUM, MESEC, SIMBOL, OPIS, DUGUJE, POTRAZUJE, RECNO, DUGEUR, POTEUR, IDPDV) "
                 "VALUES (0, ?, ?, ?, ?, ?, ?, '', ?, ?, 0, ?, ?, ?, ?, 0, 0, 0)",
                 {dh::rt::sub(sint, 1, 1), sint, anal, ir.voucherKind, ir.broj, ir.tm, static_cast<int64_t>(ir.datum),
                  static_cast<int64_t>(dh::rt::month(ir.datum)), ir.Description(), debit, credit, run.rows.Next()});
    }
    // The account is made to exist (not checked): a missing analytic
    // account is added with a name to fill in.
    if (amount == 0 || sint == "999") return;
    ACCESS_ANALITIK->Sql("INSERT INTO ANALITIK (SINTETIKA, ANALITIKA, NAZIV) SELECT ?, ?, 'Unesi naziv ?' WHERE NOT EXISTS "
                         "(SELECT 1 FROM ANALITIK WHERE SINTETIKA = ? AND ANALITIKA = ?)",
                         {sint, anal, sint, anal});
}

void WriteInternalPosting(Run& run, InternalRun& ir) {
    const std::string broj = IRA.BROJ.clipped();

    // Stage 1: the tax totals per (retail-tax account, tax key, date), in
    // key order.
    run.Phase("ZAPISUJEM POREZE");
    run.Part({});
    struct TaxTotal {
        double vat = 0, retail = 0;
    };
    std::map<std::pair<std::string, std::string>, TaxTotal> taxes;
    for (const InternalLine& l : ir.lines) {
        TaxRateLookup(l.tarifa, ir.datum);
        TaxTotal& t = taxes[{FKP.SINTMPP.clipped(), l.tarifa}];
        t.vat += l.porez * l.kolicina;
        t.retail += l.prodVred;
    }

    // Stage 2: the stock rows (a negative receipt per line, in line order),
    // the wholesale price of articles that have none, the header totals and
    // the warehouse-goods line.
    run.Phase("ZAPISUJEM ROBNO");
    run.Part({});
    run.Step(4);
    const int64_t stockRows = static_cast<int64_t>(ir.lines.size());
    dh::db::Params params{ir.mag, ir.kind, broj, static_cast<int64_t>(ir.datum), "000" + dh::rt::zeroPad(WarehouseNumber(ir.shop), 3),
                          ir.brojOtprem, "99" + dh::rt::zeroPad(WarehouseNumber(ir.shop), 3)};
    for (auto& p : run.rows.SqlParams()) params.push_back(p);
    for (const auto& p : {ir.mag, ir.kind, broj}) params.push_back(p);
    run.Exec(*ACCESS_RMPROMET,
             "INSERT INTO RMPROMET (LASTUSER, ARTIKAL, SIFRAMAG, VRSTAKNJIZ, NALOG, DATUM, VEZA, SINTPOG, GRUPA, "
                  "SIMBOL, OPIS, DUGPOT, KOLICINA, CENA, CENAFAK, IZNOS, NIVKOL, KOMIT, RECNO, ULAZ, IZLAZ, DUGUJE, "
                  "POTRAZUJE, TM) SELECT 0, L.ARTIKAL, ?, ?, ?, ?, ?, '', 0, 111, ?, 'D', -L.KOLICINA, L.CENA, 0, "
                  "-L.NABVREDROBE, 0, ?, " +
                      RowIds::SqlExpr("L.RBR") +
                      ", ROUND(-L.KOLICINA, 2), 0, ROUND(-L.NABVREDROBE, 2), 0, '' FROM PRIRACUN L "
                      "WHERE L.MAGACIN = ? AND L.VRSTAKNJIZ = ? AND L.BROJ = ?",
             params);
    run.rows.Advance(stockRows);
    // The first line's price of an article whose wholesale price is 0 (not
    // checked).
    ACCESS_ARTIKLI->Sql(
        "UPDATE ARTIKLI SET CENAVELIKO = (SELECT L.CENA FROM PRIRACUN L WHERE L.MAGACIN = ? AND L.VRSTAKNJIZ = ? "
        "AND L.BROJ = ? AND L.ARTIKAL = ARTIKLI.ARTIKAL ORDER BY L.RBR LIMIT 1) WHERE SIFRAMAG = ? AND CENAVELIKO = 0 "
        "AND ARTIKAL IN (SELECT L.ARTIKAL FROM PRIRACUN L WHERE L.MAGACIN = ? AND L.VRSTAKNJIZ = ? AND L.BROJ = ?)",
        {ir.mag, ir.kind, broj, ir.mag, ir.mag, ir.kind, broj});
    double nab = 0, porez = 0, ruc = 0, prod = 0;
    for (const InternalLine& l : ir.lines) {
        nab += l.nabVred;
        porez += l.porez * l.kolicina;
        ruc += l.ruc * l.kolicina;
        prod += l.prodVred;
    }
    IRA.NABVREDROBE = Round2(nab);
    IRA.POREZ = Round2(porez);
    IRA.RUC = Round2(ruc);
    IRA.PRODVREDROBE = Round2(prod);
    InternalLedgerLine(run, ir, ir.warehouseAccount, ir.warehouseAnalytic, -IRA.NABVREDROBE, 0, 5);

    // Stage 3: one tax row per entry (not checked) and its shop-goods line.
    for (const auto& [key, t] : taxes) {
        const auto& [sint, tarifa] = key;
        if (t.vat != 0 || t.retail != 0) {
            IRP.clear();
            IRP.LASTUSER = 0;
            IRP.MAGACIN = ir.mag;
            IRP.VRSTAKNJIZ = ir.kind;
            IRP.BROJ = broj;
            IRP.OPSTINA = dh::rt::sub(tarifa, 1, 2);
            IRP.TARIFA = dh::rt::sub(tarifa, 3, 3);
            IRP.DP = "D";
            IRP.DATUM = ir.datum;
            IRP.SINTPOR = sint;
            IRP.IZNOS = t.vat;
            IRP.OSNOVICA = t.retail;
            IRP.RECNO = run.rows.Next();
            ACCESS_IRPOREZI->TryInsert();
        }
        InternalLedgerLine(run, ir, PRO.SINTETIKA.clipped(), PRO.SIFRA.clipped() + dh::rt::sub(tarifa, 4, 2), t.retail,
                           0, 5);
    }

    // Stage 4: the shop.
    run.Phase("ZAPISUJEM PRODAVNICE");
    run.Part({});
    WriteShopStage(run, ir);
}

namespace {

// The shop's price-list row of a new article, from the warehouse article in
// the ART buffer; tried with the article's barcode, then "099" + the code,
// then the warehouse code + the code under the warehouse code. Returns 1
// when the row stands under "099", 2 under the warehouse code, 0 when none
// could be inserted.
int CreateShopArticle(const InternalRun& ir, const InternalLine& l) {
    ARTP.clear();
    ARTP.SIFRAPRO = ir.shop;
    ARTP.SIFRAMAG = "099";
    ARTP.ARTIKAL = l.artikal;
    ARTP.CENAMALO = l.cenaNaMalo;
    ARTP.DATUMZP = 0;
    ARTP.KUPACDOB = ART.KUPACDOB.clipped();
    ARTP.BARCODE = ART.BARCODE.clipped();
    ARTP.NAZIV = ART.NAZIV.clipped();
    ARTP.JEDMERE = ART.JEDMERE.clipped();
    ARTP.TARIFA = ART.TARIFA.clipped();
    ARTP.DECCENA = ART.DECCENA;
    ARTP.DECKOLIC = ART.DECKOLIC;
    ARTP.CENAEUR = ART.CENAEUR;
    ARTP.PICFILE = ART.PICFILE.clipped();
    ARTP.SHKAT = ART.SHKAT.clipped();
    ARTP.STATUS = ART.STATUS;
    ARTP.AKCIJA = ART.AKCIJA;
    ARTP.HIT = ART.HIT;
    ARTP.NOVO = ART.NOVO;
    ARTP.ARHIVA = ART.ARHIVA;
    ARTP.PRIKAZI = ART.PRIKAZI;
    ARTP.POREKLO = ART.POREKLO.clipped();
    ARTP.PROIZVODJAC = ART.PROIZVODJAC.clipped();
    if (ACCESS_ARTPROD->TryInsert() == 0) return 1;
    ARTP.BARCODE = "099" + l.artikal;
    if (ACCESS_ARTPROD->TryInsert() == 0) return 1;
    ARTP.BARCODE = ir.mag + l.artikal;
    ARTP.SIFRAMAG = ir.mag;
    return ACCESS_ARTPROD->TryInsert() == 0 ? 2 : 0;
}

}  // namespace

void WriteShopStage(Run& run, InternalRun& ir) {
    PRO.clear();
    PRO.SIFRA = ir.shop;
    if (ACCESS_PRODAV->TryFetch(PRO.PO_SIFRI) != 0) PRO.clear();
    const std::string broj = IRA.BROJ.clipped();

    PRM.clear();
    PRM.SIFRA = ir.shop;
    PRM.DATUM = ir.datum;
    PRM.MESEC = static_cast<uint8_t>(dh::rt::month(ir.datum));
    PRM.MAGACIN = ir.mag;
    PRM.VRSTAKNJIZ = ir.kind;
    PRM.BROJ = broj;
    PRM.SIMBOL = 111;
    PRM.OPIS = ir.Description();
    PRM.NABVREDROBE = IRA.NABVREDROBE;
    PRM.IZNOSRUCA = IRA.RUC;
    PRM.IZNOSPOREZA = IRA.POREZ;
    PRM.PRODVREDROBE = IRA.PRODVREDROBE;
    PRM.IZNOSREAL = 0;
    PRM.RECNO = run.rows.Next();
    run.Step(6);
    run.Check(*ACCESS_PROMETPR, ACCESS_PROMETPR->TryInsert());

    const std::string shopCode = PRO.SIFRA.clipped();
    InternalLedgerLine(run, ir, PRO.SINTPDV.clipped(), PRO.SUBSINPDV.clipped() + "0" + shopCode, 0, IRA.POREZ, 7);
    InternalLedgerLine(run, ir, PRO.SINTRUCA.clipped(), PRO.SUBSINRUCA.clipped() + "0" + shopCode, 0, IRA.RUC, 7);

    if (PRO.ROBNO.clipped() != "Da") return;
    ir.priceChanges = 0;
    const std::string user = UserName();
    for (const InternalLine& l : ir.lines) {
        ART.clear();
        ART.SIFRAMAG = ir.mag;
        ART.ARTIKAL = l.artikal;
        if (ACCESS_ARTIKLI->TryFetch(ART.PO_KONTU) != 0) ART.clear();
        // The row in use: the shop's row of the alternative code when it
        // has one, else its row of the article, created when missing.
        bool alternative = false, underWarehouse = false;
        if (!l.artikal1.empty()) {
            ARTP.clear();
            ARTP.SIFRAPRO = ir.shop;
            ARTP.SIFRAMAG = "099";
            ARTP.ARTIKAL = l.artikal1;
            alternative = ACCESS_ARTPROD->TryFetch(ARTP.PO_KONTU) == 0;
        }
        if (!alternative) {
            ARTP.clear();
            ARTP.SIFRAPRO = ir.shop;
            ARTP.SIFRAMAG = "099";
            ARTP.ARTIKAL = l.artikal;
            if (ACCESS_ARTPROD->TryFetch(ARTP.PO_KONTU) != 0) {
                const int created = CreateShopArticle(ir, l);
                underWarehouse = created == 2;
                dh::goods::LogPriceChange({ARTP.SIFRAPRO.clipped(), ARTP.ARTIKAL.clipped(), 0, ARTP.CENAMALO,
                                           "NOVI ARTIKAL", "P", ir.mag + ir.kind + broj});
            }
        }

        PRA.clear();
        PRA.LASTUSER = 0;
        PRA.SIFRAPRO = ir.shop;
        PRA.SIFRAMAG = underWarehouse ? ir.mag : "099";
        PRA.ARTIKAL = alternative ? l.artikal1 : l.artikal;
        PRA.VRSTAKNJIZ = ir.kind;
        PRA.NALOG = ir.broj;
        PRA.DATUM = ir.datum;
        PRA.SIMBOL = static_cast<uint8_t>(WarehouseNumber(ir.mag));
        PRA.OPIS = l.opis;
        PRA.DUGPOT = "D";
        PRA.KOLICINA = Round2(l.kolicina);
        PRA.NABCENA = l.cena;
        PRA.RUCM = l.ruc;
        PRA.MPP = l.porez;
        PRA.MPCENA = l.cenaNaMalo;
        PRA.DUGUJE = Round2(l.prodVred);
        PRA.POTRAZUJE = 0;
        PRA.ULAZ = PRA.KOLICINA;
        PRA.IZLAZ = 0;
        PRA.RECNO = run.rows.Next();
        run.Step(8);
        run.Check(*ACCESS_PRARTPRO, ACCESS_PRARTPRO->TryInsert());

        ARTP.DUGUJE = ARTP.DUGUJE + l.prodVred;
        ARTP.ULAZ = ARTP.ULAZ + l.kolicina;
        if (l.kolicina > 0 && ir.priceChange) {
            if (l.cenaNaMalo != ARTP.CENAMALO) {
                ++ir.priceChanges;
                const long day = dh::rt::today();
                const long clock = dh::rt::clock();
                YCN.clear();
                YCN.USERNAME = user;
                YCN.VREME = dh::goods::PriceLogTime(day, clock);
                YCN.MP = ARTP.SIFRAPRO.clipped();
                YCN.ARTIKAL = ARTP.ARTIKAL.clipped();
                YCN.NAZIV = ARTP.NAZIV.clipped();
                YCN.STARACENA = ARTP.CENAMALO;
                YCN.NOVACENA = l.cenaNaMalo;
                YCN.OPIS = "PROMENA CENE";
                YCN.TIP = "P";
                YCN.NALOG = ir.LogKey();
                YCN.RECNO = dh::goods::PriceLogRecno(user, day, clock, RandomPart()) + "000";
                ACCESS_YCENENIV->TryInsert();
                dh::goods::LogPriceChange({ARTP.SIFRAPRO.clipped(), ARTP.ARTIKAL.clipped(), ARTP.CENAMALO,
                                           l.cenaNaMalo, "PROMENA CENE", "P", ir.mag + ir.kind + broj});
            }
            ARTP.CENAMALO = l.cenaNaMalo;
            ARTP.DATUMZP = ir.datum;
        }
        ACCESS_ARTPROD->TryUpdate();
    }
}

}  // namespace dh::billbook::posting
