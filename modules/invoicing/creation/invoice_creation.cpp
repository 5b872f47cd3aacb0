// The two creation runs: wholesale "F" invoices from the dispatch notes of a
// period and from the contract templates. See creation.h.
//
// The dispatch-note run sums the period's dispatch-note lines per warehouse,
// article and customer on the server (work table Rekap) and lists the
// customers to invoice with their number of lines (work table STANJA); the
// client then reads one STANJA row per invoice and one Rekap row per line.
// Numbers are the warehouse's highest "F" number plus one, asked inside the
// run's transaction, so the invoices of one run follow each other.
#include <cstdlib>
#include <map>
#include <optional>
#include <vector>

#include "datalib/runtime/globals.h"
#include "datalib/system/carriers.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/invoice_aux/contracts.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "datalib/tables/partners/balance_work.h"
#include "datalib/tables/stock/daily_cards.h"
#include "datalib/tables/stock/dispatch.h"
#include "datalib/tables/stock/receivers.h"
#include "datalib/tables/vat/tax_rates.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/creation/creation.h"
#include "modules/invoicing/invoice_form.h"
#include "platform/db/scoped.h"
#include "platform/db/sql.h"
#include "platform/rt/picture.h"
#include "platform/rt/text.h"
#include "platform/ui/frontend.h"

namespace dh::billbook {

namespace {

namespace db = dh::db;
namespace rt = dh::rt;

constexpr const char* kBySpecification = "po specifikaciji";
// Steps of the run, as the failure text names them.
constexpr int kStepNumber = 99, kStepHeader = 1, kStepNumberTable = 98, kStepLine = 2;

// The numbering carrier of one run, made before the transaction begins and
// dropped when the run ends.
struct NumberTable {
    dh::datalib::Carrier carrier = dh::datalib::Carrier::Ainc();
    NumberTable() { carrier.Begin(dh::datalib::AincUseName("faku")); }
    ~NumberTable() { carrier.End(); }
};

// A connection-local work table named through its name global, made and
// opened for the run and dropped at its end.
class WorkTable {
public:
    WorkTable(dh::rt::FixedTextGlobal& name, std::string_view sqlName, db::AccessRefBase& access)
        : access_(access) {
        name = std::string(sqlName);
        access_->TryCreateTable();
        open_.emplace(access_);
        open_->MakeUsable();
        sql_ = db::sqlTableName(name.clip());
    }
    ~WorkTable() {
        open_.reset();
        access_->RemoveTable();
    }
    const std::string& Sql() const { return sql_; }

private:
    db::AccessRefBase& access_;
    std::optional<db::OpenTables> open_;
    std::string sql_;
};

// The tax rate and account of a tariff on the invoice date, asked once per
// tariff in a run.
struct TaxRate {
    double rate = 0;
    std::string account;
};
class TaxRates {
public:
    explicit TaxRates(int32_t date) : date_(date) {}
    const TaxRate& Of(const std::string& key) {
        auto it = rates_.find(key);
        if (it != rates_.end()) return it->second;
        TaxRateAccount = "999";
        TaxRate r;
        r.rate = TaxRateLookup(key, date_);
        r.account = TaxRateAccount;
        return rates_.emplace(key, r).first->second;
    }

private:
    int32_t date_;
    std::map<std::string, TaxRate> rates_;
};

// The header fields both runs fill alike; the caller sets the rest.
void StartHeader(const CreationFields& f, const std::string& warehouse, const std::string& number,
                 const std::string& customer) {
    FAK.clear();
    FAK.MAGACIN = warehouse;
    FAK.VRSTAKNJIZ = "F";
    FAK.BROJ = number;
    FAK.DATUM = f.date;
    FAK.KONTO = f.account;
    FAK.KUPAC = customer;
    FAK.NACIN_OTPREM = f.shipping;
    FAK.POREZ = "Ima";
    FAK.VALUTA = f.due;
    FAK.ROK_PLACANJA = static_cast<int16_t>(f.term);
    FAK.RACUN = f.bankAccount;
    FAK.OZNAKA = "EUR";
    FAK.LASTUSER = static_cast<uint8_t>(f.vatType);
    FAK.MODEL = 0;
    FAK.PROKNJIZENO = 0;
}

// One invoice line of an article of the invoice in FAK, priced `price`; the
// article's row (when the warehouse has one) is in the ART buffer.
void FillLine(const std::string& rbr, const std::string& article, double quantity, double price, TaxRates& rates) {
    FPR.clear();
    FPR.RBR = rbr;
    FPR.MAGACIN = FAK.MAGACIN.clipped();
    FPR.VRSTAKNJIZ = FAK.VRSTAKNJIZ.clipped();
    FPR.BROJ = FAK.BROJ.clipped();
    FPR.ARTIKAL = article;
    FPR.NAZIV = ART.NAZIV.clipped();
    FPR.JMR = ART.JEDMERE.clipped();
    const std::string tariff = ART.TARIFA.clipped();
    FPR.TARIFA = rt::zeroPad(std::strtol(tariff.c_str(), nullptr, 10), 5);
    FPR.ZNAK_TARIFE = rt::sub(tariff, 3, 1);
    const TaxRate& r = rates.Of(FPR.TARIFA.clipped());
    FPR.STOPA = r.rate;
    FPR.SINT_POR = r.account;
    FPR.KOLICINA = quantity;
    FPR.FAK_CENA = price;
    FPR.ROB_CENA = price;
    FPR.IZNOS = quantity * price;
    FPR.IZNOS_POREZA = (FPR.IZNOS - FPR.IZN_RABATA) * FPR.STOPA / 100;
}

// The article of a warehouse into the ART buffer; a missing article leaves
// the buffer empty, so that its line carries no name, unit, tariff or price.
void FetchArticle(const std::string& warehouse, const std::string& article) {
    ART.clear();
    ART.SIFRAMAG = warehouse;
    ART.ARTIKAL = article;
    if (ACCESS_ARTIKLI->TryFetch(ART.PO_KONTU) != 0) ART.clear();
}

// A price in euro times the rate when both are given, else the dinar price.
double PriceOf(double euro, double rate, double dinar) { return euro != 0 && rate != 0 ? euro * rate : dinar; }

// The next "F" number of a warehouse (step 99) and the number table emptied
// after the header (step 98) are asked through the run's number table.
std::string NextNumber(NumberTable& numbers, db::Transaction& tx, const std::string& warehouse,
                       std::string& failure) {
    tx.Step(kStepNumber);
    const int32_t n = invoice::NextInvoiceNumber(numbers.carrier, "F", warehouse);
    if (n == 0) {
        failure = tx.Fail(numbers.carrier.Error());
        return {};
    }
    return dh::datalib::FiveDigits(n);
}

// Inserts the header in FAK (step 1; a refusal throws) and empties the
// number table (step 98; a failure is put into `failure`).
void InsertHeader(NumberTable& numbers, db::Transaction& tx, std::string& failure) {
    tx.Step(kStepHeader);
    invoice::InsertDirectly(*ACCESS_FAKTURE, FAK, "FAKTURE");
    tx.Step(kStepNumberTable);
    if (numbers.carrier.Send("DELETE FROM " + numbers.carrier.SqlName()) != 0) failure = tx.Fail(numbers.carrier.Error());
}

// The run's end: commit, or the failure shown after a beep.
std::string Finish(db::Transaction& tx, std::string failure) {
    if (failure.empty() && !tx.Commit()) failure = tx.Failure();
    if (!failure.empty()) dh::ui::Sound(dh::ui::Beep::Exclamation);
    return failure;
}

}  // namespace

std::string SpecificationNote(int32_t from, int32_t to, const std::string& noteList) {
    return "Mesto i datum prometa dobara i usluga po otpremnicama u periodu od " + rt::format(static_cast<long long>(from), "@d17") + "-" +
           rt::format(static_cast<long long>(to), "@d17") + "\r" + "Otpremnice br.:" + noteList;
}

std::string CreateInvoicesFromDispatchNotes(const CreationFields& f, const CreationProgress& progress) {
    db::OpenTables open(ACCESS_ARTIKLI, ACCESS_ARTKOMIT, ACCESS_NAPOMF, ACCESS_NOTP, ACCESS_OTPSTAV, ACCESS_FAKTURE,
                        ACCESS_FPROMET, ACCESS_FKPOREZI);
    open.MakeUsable();
    NumberTable numbers;
    WorkTable rekap(REKAP_DAT, "#zzz_rekotp", ACCESS_Rekap);
    WorkTable customers(STANJA_DAT, "#zzz_stotp", ACCESS_STANJA);

    // 1 and 2: the summed lines of the period and the customers to invoice.
    // A failure is shown and the run goes on with what the tables hold.
    // Lines of notes that carry an invoice date already are not invoiced again.
    const std::string period = " S WHERE S.DATUM >= " + std::to_string(f.from) + " AND S.DATUM <= " +
                               std::to_string(f.to) + " AND S.KNJIGA <> 99 AND S.KNJIGA = " + std::to_string(f.book) +
                               " AND S.SIFRAMAG = ? AND NOT EXISTS (SELECT 1 FROM NOTP N WHERE N.KNJIGA = S.KNJIGA"
                               " AND N.BROJ = S.BROJ AND N.DATUMF <> 0)";
    const struct {
        const char* tag;
        std::string sql;
        db::Params params;
    } fills[] = {
        {" #A ",
         "INSERT INTO " + rekap.Sql() +
             " (SIFRAMAG, ARTIKAL, ANALITIKA, KOLICINA) SELECT S.SIFRAMAG, S.ARTIKAL, S.ANALITIKA, SUM(S.KOLICINA)"
             " FROM OTPSTAV" + period + " GROUP BY S.SIFRAMAG, S.ARTIKAL, S.ANALITIKA",
         {f.warehouse}},
        {" #B ",
         "INSERT INTO " + customers.Sql() +
             " (LASTUSER, SINTETIKA, ANALITIKA, NAZIV1, DUGUJE, POTRAZUJE, SALDO) SELECT 1, '204', ANALITIKA, 'X', 0, 0, "
             "COUNT(*) FROM " + rekap.Sql() + " GROUP BY ANALITIKA",
         {}},
    };
    for (const auto& fill : fills) {
        try {
            db::Execute(*ACCESS_Rekap, fill.sql, fill.params);
        } catch (const db::DbError& e) {
            dh::ui::Message(e.code + fill.tag + e.message, "", rt::Icon::Exclamation);
        }
    }

    // 3: each customer's dispatch notes of the book, warehouse and period
    // not invoiced yet, in number order.
    std::map<std::string, std::string> noteLists;
    NOTP.clear();
    NOTP.KNJIGA = static_cast<int16_t>(f.book);
    ACCESS_NOTP->Set(NOTP.PO_BROJU);
    while (ACCESS_NOTP->TryNext() == 0 && NOTP.KNJIGA == f.book) {
        if (NOTP.SIFRAMAG.clipped() != f.warehouse || NOTP.DATUM < f.from || NOTP.DATUM > f.to || NOTP.DATUMF != 0)
            continue;
        std::string& list = noteLists[NOTP.ANALITIKA.clipped()];
        list = rt::sub(list + "," + rt::zeroPad(NOTP.BROJ, 5), 1, 254);
    }

    std::vector<std::string> invoiced;  // customers, ascending
    STA.clear();
    ACCESS_STANJA->Set(STA.PO_KONTU, false);
    while (ACCESS_STANJA->TryNext() == 0) invoiced.push_back(STA.ANALITIKA.clipped());
    struct Summed {
        std::string customer, article;
        double quantity;
    };
    std::vector<Summed> lines;
    REKO.clear();
    ACCESS_Rekap->Set(REKO.PO_ANALITICI, false);
    while (ACCESS_Rekap->TryNext() == 0) lines.push_back({REKO.ANALITIKA.clipped(), REKO.ARTIKAL.clipped(), REKO.KOLICINA});

    // 4 to 10: one invoice per customer, all in one transaction.
    db::Transaction tx(1000, ACCESS_FAKTURE, ACCESS_FPROMET);
    if (!tx) return Finish(tx, tx.Failure());
    const std::string note = [&] {
        NAP.clear();
        NAP.SHNAPOMENE = static_cast<uint8_t>(f.note);
        return ACCESS_NAPOMF->TryFetch(NAP.PO_SIFRI) == 0 ? NAP.NAPOMENA.clipped() : std::string();
    }();
    TaxRates rates(f.date);
    std::string failure;
    const int total = static_cast<int>(invoiced.size());
    size_t next = 0;
    try {
        for (int done = 0; done < total && failure.empty(); ++done) {
            if (progress) progress(done + 1, total);
            const std::string& customer = invoiced[static_cast<size_t>(done)];
            const std::string number = NextNumber(numbers, tx, f.warehouse, failure);
            if (!failure.empty()) break;
            StartHeader(f, f.warehouse, number, customer);
            FAK.BROJ_OTPREM = rt::clip(f.dispatchRef).empty() ? kBySpecification : f.dispatchRef;
            const bool bySpecification = FAK.BROJ_OTPREM.clipped() == kBySpecification;
            FAK.DATUM_OTPREM = bySpecification ? f.date : f.dispatchDate;
            FAK.DATUM_NAR = f.supplyDate != 0 ? f.supplyDate : f.date;
            const auto notes = noteLists.find(customer);
            if (notes != noteLists.end() && bySpecification) {
                FAK.NAPOMENA = SpecificationNote(f.from, f.to, notes->second);
            } else {
                FAK.TM = "000000";
                FAK.NAPOMENA = note;
            }
            if (FAK.NAPOMENA.clipped().empty()) FAK.NAPOMENA = ".";
            InsertHeader(numbers, tx, failure);
            if (!failure.empty()) break;

            // The customer's summed articles; the customer's own price of
            // the article wins over the article's wholesale price.
            int counter = 0;
            while (next < lines.size() && lines[next].customer < customer) ++next;
            for (; next < lines.size() && lines[next].customer == customer; ++next) {
                const Summed& l = lines[next];
                FetchArticle(f.warehouse, l.article);
                ARTK.clear();
                ARTK.SIFRAMAG = f.warehouse;
                ARTK.ARTIKAL = l.article;
                ARTK.ANALITIKA = customer;
                const double price = ACCESS_ARTKOMIT->TryFetch(ARTK.PO_ARTIKLU) == 0
                                         ? PriceOf(ARTK.CENAEUR, f.rate, ARTK.CENA)
                                         : PriceOf(ART.CENAEUR, f.rate, ART.CENAVELIKO);
                FillLine("otp" + rt::zeroPad(++counter, 3), l.article, l.quantity, price, rates);
                tx.Step(kStepLine);
                invoice::InsertDirectly(*ACCESS_FPROMET, FPR, "FPROMET");
            }
        }
    } catch (const db::DbError& e) {
        failure = tx.Fail(e.code, e.message);
    }
    return Finish(tx, failure);
}

std::string CreateInvoicesFromTemplates(const CreationFields& f, const CreationProgress& progress) {
    db::OpenTables open(ACCESS_ARTIKLI, ACCESS_NAPOMF, ACCESS_SABLONIF, ACCESS_FAKTURE, ACCESS_FPROMET,
                        ACCESS_FKPOREZI);
    open.MakeUsable();
    NumberTable numbers;

    struct Template {
        std::string customer, warehouse, article;
        double quantity, price;
        int note;
        bool inactive;
    };
    std::vector<Template> templates;
    SAB.clear();
    ACCESS_SABLONIF->Set(SAB.PO_ANALITICI, false);
    while (ACCESS_SABLONIF->TryNext() == 0)
        templates.push_back({SAB.ANALITIKA.clipped(), SAB.SIFRAMAG.clipped(), SAB.ARTIKAL.clipped(), SAB.KOLICINA,
                             PriceOf(SAB.CENAEUR, f.rate, SAB.CENA), SAB.SHNAPOMENE, SAB.IZBACI != 0});

    db::Transaction tx(1000, ACCESS_FAKTURE, ACCESS_FPROMET);
    if (!tx) return Finish(tx, tx.Failure());
    TaxRates rates(f.date);
    std::string failure;
    const int total = static_cast<int>(templates.size());
    try {
        for (int done = 0; done < total && failure.empty(); ++done) {
            if (progress) progress(done + 1, total);
            const Template& t = templates[static_cast<size_t>(done)];
            if (t.inactive) continue;
            const std::string number = NextNumber(numbers, tx, t.warehouse, failure);
            if (!failure.empty()) break;
            StartHeader(f, t.warehouse, number, t.customer);
            FAK.BROJ_OTPREM = f.dispatchRef;
            FAK.DATUM_OTPREM = f.dispatchDate;
            FAK.DATUM_NAR = f.supplyDate;
            FAK.TM = "000000";
            NAP.clear();
            NAP.SHNAPOMENE = static_cast<uint8_t>(t.note);
            const std::string note = ACCESS_NAPOMF->TryFetch(NAP.PO_SIFRI) == 0 ? NAP.NAPOMENA.clipped() : "";
            FAK.NAPOMENA = note.empty() ? std::string(".") : note;
            InsertHeader(numbers, tx, failure);
            if (!failure.empty()) break;

            FetchArticle(t.warehouse, t.article);
            FillLine("UG1", t.article, t.quantity, t.price, rates);
            tx.Step(kStepLine);
            invoice::InsertDirectly(*ACCESS_FPROMET, FPR, "FPROMET");
        }
    } catch (const db::DbError& e) {
        failure = tx.Fail(e.code, e.message);
    }
    return Finish(tx, failure);
}

}  // namespace dh::billbook
