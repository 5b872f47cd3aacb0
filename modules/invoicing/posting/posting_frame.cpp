// The invoice posting frame (see posting_frame.h).
#include "modules/invoicing/posting/posting_frame.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <utility>

#include "datalib/runtime/globals.h"
#include "datalib/system/logs.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/ledger/vouchers.h"
#include "modules/invoicing/billbook.h"
#include "platform/rt/date.h"
#include "platform/rt/messages.h"
#include "platform/rt/number.h"
#include "platform/rt/text.h"
#include "platform/ui/frontend.h"
#include "platform/ui/process.h"

namespace dh::billbook::posting {

// ===== progress window =====

class PostingProgress : public dh::ui::ProgressWindow {
public:
    explicit PostingProgress(std::string procedure) : ProgressWindow(std::move(procedure), "KNJIŽENJE U TOKU...") {
        C(BarId).name = "PROGRESS1";
        radimId_ = AddString(dh::ui::Binding::of(radim_, "RADIM"));
        kojiDeoId_ = AddString(dh::ui::Binding::of(kojiDeo_, "KOJIDEO"));
    }
    void Phase(std::string_view text) {
        radim_ = rt::sub(text, 1, 40);
        C(radimId_).value = radim_;
        Step(steps_ * 10, radim_);
    }
    void Part(std::string_view text) {
        kojiDeo_ = rt::sub(text, 1, 40);
        C(kojiDeoId_).value = kojiDeo_;
        if (steps_ < 10) ++steps_;
        Step(steps_ * 10);
    }

private:
    std::string radim_, kojiDeo_;
    int radimId_ = 0, kojiDeoId_ = 0;
    int steps_ = 0;
};

// ===== row identities =====

namespace {

// Day and clock of a new call's row identities: now, but never the same
// hundredth as an earlier call of this process, so that two postings made in
// one hundredth of a second (a run of postings) cannot give two rows of the
// same article, date and kind the same identity.
std::pair<int32_t, int32_t> NextStamp() {
    constexpr int64_t kDay = 8640000;
    static std::mutex mutex;
    static int64_t last = 0;
    int64_t now = static_cast<int64_t>(rt::today()) * kDay + rt::clock();
    std::lock_guard lock(mutex);
    if (now <= last) now = last + 1;
    last = now;
    return {static_cast<int32_t>(now / kDay), static_cast<int32_t>(now % kDay)};
}

}  // namespace

RowIds::RowIds() {
    const auto [day, clock] = NextStamp();
    *this = RowIds(day, clock, GLO_NAME.get());
}

RowIds::RowIds(int32_t day, int32_t clock, std::string_view user)
    : stamp_(rt::zeroPad(day, 5) + rt::zeroPad(clock, 7)), user_(rt::clip(rt::sub(user, 1, 10))) {}

std::string RowIds::Next() { return stamp_ + rt::zeroPad(counter_++, 3) + user_; }

std::string RowIds::SqlExpr(std::string_view orderBy) {
    // The counter as 3 digits with leading zeros, more digits past 999, as
    // Next() writes it.
    const std::string n = "(? + ROW_NUMBER() OVER (ORDER BY " + std::string(orderBy) + "))";
    return "(? || CASE WHEN " + n + " < 1000 THEN SUBSTR(CAST(1000 + " + n + " AS TEXT), 2, 3) ELSE CAST(" + n +
           " AS TEXT) END || ?)";
}

dh::db::Params RowIds::SqlParams() const {
    // The counter placeholder appears three times in the expression.
    const int64_t before = counter_ - 1;
    return {stamp_, before, before, before, user_};
}

// ===== the run =====

Run::Run(uint8_t m, int stepDigits, PostingProgress* progress)
    : mode(m), stepDigits_(stepDigits), progress_(progress) {}

std::string Run::ErrorText(std::string_view errorText, std::string_view driverMessage) const {
    char n[16];
    std::snprintf(n, sizeof n, " #%0*d", stepDigits_, step_);
    return rt::clip(errorText) + n + " " + rt::clip(driverMessage);
}

void Run::Fail(std::string_view errorText, std::string_view driverMessage) {
    throw RunFailed{std::string(errorText), std::string(driverMessage)};
}

void Run::Check(dh::db::FileManager& fm, int result) {
    if (result == 0) return;
    const auto& e = fm.LastError();
    Fail(e.text.empty() ? "Error " + std::to_string(result) : e.text, e.driverMessage);
}

int64_t Run::Sql(dh::db::FileManager& fm, std::string_view tag, std::string_view sql, const dh::db::Params& params) {
    try {
        return dh::db::Execute(fm, sql, params);
    } catch (const dh::db::DbError& e) {
        // The statement's own message first: driver message, tag, runtime message.
        dh::ui::Message(rt::clip(e.message) + std::string(tag) + e.what(), {}, rt::Icon::Exclamation);
        Fail(e.what(), e.message);
    }
}

int64_t Run::Exec(dh::db::FileManager& fm, std::string_view sql, const dh::db::Params& params) {
    try {
        return dh::db::Execute(fm, sql, params);
    } catch (const dh::db::DbError& e) {
        Fail(e.what(), e.message);
    }
}

void Run::Read(dh::db::FileManager& fm, std::string_view sql, const dh::db::Params& params,
               const std::function<void(const dh::db::Cursor&)>& row) {
    try {
        dh::db::Connection* c = fm.GetDriver()->connection();
        if (!c) throw dh::db::DbError("HY000", "table " + fm.FileNameValue() + " has no SQL connection");
        auto cursor = c->query(sql, params);
        while (cursor->next()) row(*cursor);
    } catch (const dh::db::DbError& e) {
        Fail(e.what(), e.message);
    }
}

double SqlNumber(const dh::db::SqlValue& v) {
    if (const auto* i = std::get_if<int64_t>(&v)) return static_cast<double>(*i);
    if (const auto* d = std::get_if<double>(&v)) return *d;
    if (const auto* n = std::get_if<dh::db::Numeric>(&v)) return rt::toNumber(n->text);
    if (const auto* s = std::get_if<std::string>(&v)) return rt::toNumber(*s);
    return 0;
}

std::string SqlText(const dh::db::SqlValue& v) {
    if (const auto* s = std::get_if<std::string>(&v)) return rt::clip(*s);
    return {};
}

// ===== rows written together =====

RowBatch::RowBatch(dh::db::FileManager& fm) : fm_(fm), columns_(fm.Record().fields().size()) {
    head_ = "INSERT INTO " + fm.Record().label() + " (";
    bool first = true;
    for (const auto* f : fm.Record().fields()) {
        head_ += (first ? "" : ", ") + f->column();
        first = false;
    }
    head_ += ") VALUES ";
}

void RowBatch::Add() {
    for (const auto* f : fm_.Record().fields()) rows_.push_back(f->toSql());
}

int64_t RowBatch::Flush(Run& run) {
    // Rows per statement: well under both engines' limits on bound values.
    const size_t perStatement = std::max<size_t>(1, 900 / columns_);
    std::string one = "(";
    for (size_t i = 0; i < columns_; ++i) one += i ? ", ?" : "?";
    one += ")";
    const size_t total = Size();
    int64_t done = 0;
    for (size_t start = 0; start < total; start += perStatement) {
        const size_t n = std::min(perStatement, total - start);
        std::string sql = head_;
        for (size_t r = 0; r < n; ++r) sql += (r ? ", " : "") + one;
        dh::db::Params params(rows_.begin() + static_cast<std::ptrdiff_t>(start * columns_),
                              rows_.begin() + static_cast<std::ptrdiff_t>((start + n) * columns_));
        done += run.Exec(fm_, sql, params);
    }
    rows_.clear();
    return done;
}

void UpdateRow(Run& run, dh::db::FileManager& fm) {
    const dh::db::Table& t = fm.Record();
    const dh::db::Key* key = t.primaryKey();
    std::string sql = "UPDATE " + t.label() + " SET ";
    dh::db::Params params;
    bool first = true;
    for (const auto* f : t.fields()) {
        bool inKey = false;
        for (const auto& p : key->parts()) inKey = inKey || p.field == f;
        if (inKey) continue;
        sql += (first ? "" : ", ") + f->column() + " = ?";
        params.push_back(f->toSql());
        first = false;
    }
    sql += " WHERE ";
    first = true;
    for (const auto& p : key->parts()) {
        sql += (first ? "" : " AND ") + p.field->column() + " = ?";
        params.push_back(p.field->toSql());
        first = false;
    }
    if (run.Exec(fm, sql, params) == 0) run.Fail("Record Not Found", t.label());
}

void Run::Phase(std::string_view text) {
    if (progress_) progress_->Phase(text);
}

void Run::Part(std::string_view text) {
    if (progress_) progress_->Part(text);
}

// ===== the frame =====

std::string VoucherKindOf(std::string_view warehouse) {
    return (rt::sub(warehouse, 1, 1) == "0" ? "F" : "M") + rt::sub(warehouse, 2, 2);
}

namespace {

// Outcome of the voucher closing, shown after the commit so that no message
// box waits while the transaction holds its locks.
struct Closing {
    bool missing = false;     // live rows but no header
    bool unbalanced = false;  // debit and credit differ
};

// Writes the voucher header of the member: inserted when missing (checked),
// otherwise its date, description and model are updated.
void WriteVoucherHeader(Run& run, const Member& m, bool checked) {
    auto& nal = *ACCESS_NALOZI;
    NAL.clear();
    NAL.VRSTA = m.voucherKind;
    NAL.DOKUMENT = m.voucherNumber;
    const int found = nal.TryFetch(NAL.PO_DOKUM);
    const bool missing = found != 0 && nal.LastError().code == rt::errcode::NotFound;
    if (found != 0 && !missing) return;  // any other outcome leaves the header alone
    if (missing) {
        NAL.clear();
        NAL.VRSTA = m.voucherKind;
        NAL.DOKUMENT = m.voucherNumber;
    }
    NAL.DATUM = m.voucherDate;
    NAL.OPIS = rt::sub(m.voucherDescription, 1, 25);
    NAL.MODEL = m.voucherModel;
    if (missing) {
        run.Step(m.voucherInsertStep);
        const int r = nal.TryInsert();
        if (checked) run.Check(nal, r);
    } else if (m.voucherWrite == Member::VoucherWrite::InTransaction) {
        const int r = nal.TryUpdate();
        if (checked) run.Check(nal, r);
    }
}

// Voucher closing: drops the voucher's rows whose amounts are 0 (rounded to
// 0.01 or exactly, by the member), sums the rest into the header, or drops
// the header when no row is left.
Closing CloseVoucher(Run& run, const Member& m) {
    Closing out;
    auto& gk = *ACCESS_GKPROMET;
    auto& nal = *ACCESS_NALOZI;
    const dh::db::Params key{m.voucherKind, m.voucherNumber};
    if (m.closingDeleteStep) run.Step(m.closingDeleteStep);
    run.Sql(gk, " #GK ",
            m.roundedClosing ? "DELETE FROM GKPROMET WHERE VRSTA = ? AND DOKUMENT = ? AND ROUND(DUGUJE, 2) = 0 "
                               "AND ROUND(POTRAZUJE, 2) = 0"
                             : "DELETE FROM GKPROMET WHERE VRSTA = ? AND DOKUMENT = ? AND DUGUJE = 0 AND POTRAZUJE = 0",
            key);
    double debit = 0, credit = 0, live = 0;
    try {
        live = dh::db::SelectNumber(gk, "SELECT COUNT(*) FROM GKPROMET WHERE VRSTA = ? AND DOKUMENT = ?", key);
        if (live > 0) {
            const std::string d = m.roundedClosing ? "ROUND(DUGUJE, 2)" : "DUGUJE";
            const std::string p = m.roundedClosing ? "ROUND(POTRAZUJE, 2)" : "POTRAZUJE";
            debit = dh::db::SelectNumber(gk, "SELECT SUM(" + d + ") FROM GKPROMET WHERE VRSTA = ? AND DOKUMENT = ?", key);
            credit = dh::db::SelectNumber(gk, "SELECT SUM(" + p + ") FROM GKPROMET WHERE VRSTA = ? AND DOKUMENT = ?", key);
        }
    } catch (const dh::db::DbError& e) {
        run.Fail(e.what(), e.message);
    }
    NAL.clear();
    NAL.VRSTA = m.voucherKind;
    NAL.DOKUMENT = m.voucherNumber;
    const bool found = nal.TryFetch(NAL.PO_DOKUM) == 0;
    if (live == 0) {
        if (found) {
            if (m.closingDeleteStep) run.Step(m.closingDeleteStep);
            run.Check(nal, nal.TryDelete());
        }
        return out;
    }
    if (!found) {
        out.missing = m.roundedClosing;
        return out;
    }
    NAL.DUGUJE = debit;
    NAL.POTRAZUJE = credit;
    if (m.roundedClosing && rt::roundPlaces(debit - credit, 2) != 0) out.unbalanced = true;
    if (m.closingUpdateStep) run.Step(m.closingUpdateStep);
    run.Check(nal, nal.TryUpdate());
    return out;
}

// Brings the warehouse's stock account into its canonical form in the
// buffer: synthetic account as 3 digits, analytic as 5, leading zeros.
void CanonicalWarehouseAccount() {
    auto digits = [](std::string_view s, size_t width) {
        const std::string t = rt::trim(s);
        if (t.empty() || t.find_first_not_of("0123456789") != std::string::npos) return t;
        return rt::zeroPad(std::stoll(t), width);
    };
    MAG.SINTETIKA = digits(MAG.SINTETIKA.clipped(), 3);
    MAG.ANALITIKA = digits(MAG.ANALITIKA.clipped(), 5);
}

// The change-log row of the posting (VRSTA 9). A row the log already holds
// for the same document, second and user is not added twice.
void WriteLogRow() {
    YLO.clear();
    YLO.USERNAME = GLO_NAME.clip();
    YLO.COMPUTERNAME = GLO_COMPUTERNAME.clip();
    YLO.IP = "";
    YLO.VREME = dh::datalib::LogTime(rt::today(), rt::clock());
    YLO.NALOG = GLO_NALOG.clip();
    YLO.VRSTA = dh::datalib::YlogPosting;
    ACCESS_YLOG->TryInsert();
}

}  // namespace

uint8_t Post(Member& m, uint8_t mode) {
    PostingProgress progress(m.procedure);
    progress.Open();
    GLO_NALOG = std::string(1, m.letter) + rt::clip(m.warehouse) + rt::clip(m.kind) + rt::clip(m.number);
    Run run(mode, m.stepDigits, &progress);
    if (!m.openText.empty()) run.Phase(m.openText);

    std::unique_ptr<dh::db::OpenTables> open;
    if (m.open) {
        open = m.open();
        if (open->MakeUsable() != 0) return 1;
    }
    dh::db::OpenTables frameTables(ACCESS_NALOZI, ACCESS_GKPROMET, ACCESS_YLOG, ACCESS_MAGACINI);
    if (frameTables.MakeUsable() != 0) return 1;

    auto failed = [&](dh::db::Transaction* tx, const std::string& errorText, const std::string& driver) -> uint8_t {
        const std::string text = run.ErrorText(errorText, driver);
        if (tx) tx->Rollback();
        dh::ui::Sound(dh::ui::Beep::Default);
        open.reset();
        progress.Shut();
        dh::ui::Message("Transaction Error - " + text, {}, rt::Icon::Exclamation);
        return 1;
    };

    Closing closing;
    try {
        if (m.prepare && !m.prepare(run)) return 0;
        if (m.voucherWrite == Member::VoucherWrite::BeforeTransactionMissing) {
            NAL.clear();
            NAL.VRSTA = m.voucherKind;
            NAL.DOKUMENT = m.voucherNumber;
            if (ACCESS_NALOZI->TryFetch(NAL.PO_DOKUM) != 0) WriteVoucherHeader(run, m, false);
        }
    } catch (const RunFailed& f) {
        return failed(nullptr, f.errorText, f.driverMessage);
    }

    if (!m.logoutText.empty()) run.Phase(m.logoutText);
    std::vector<dh::db::FileManager*> tables = m.transactionTables ? m.transactionTables() : std::vector<dh::db::FileManager*>{};
    for (auto* t : {ACCESS_NALOZI.get(), ACCESS_GKPROMET.get()})
        if (std::find(tables.begin(), tables.end(), t) == tables.end()) tables.push_back(t);
    dh::db::Transaction tx(tables, 1000);
    if (!tx) return failed(nullptr, tx.EngineMessage().empty() ? tx.Failure() : tx.EngineMessage(), {});

    try {
        if (m.beforeVoucher) m.beforeVoucher(run);
        if (m.voucherWrite == Member::VoucherWrite::InTransaction) WriteVoucherHeader(run, m, true);
        if (m.canonicalWarehouseAccount) CanonicalWarehouseAccount();

        if (!m.deleteText.empty()) run.Phase(m.deleteText);
        if (m.deletes) m.deletes(run);
        if (m.voucherWrite == Member::VoucherWrite::BeforeTransactionMissing && mode != 0) {
            run.Step(0);
            NAL.clear();
            NAL.VRSTA = m.voucherKind;
            NAL.DOKUMENT = m.voucherNumber;
            if (ACCESS_NALOZI->TryFetch(NAL.PO_DOKUM) == 0) run.Check(*ACCESS_NALOZI, ACCESS_NALOZI->TryDelete());
        }

        if (mode == 0) {
            if (!m.writeText.empty()) run.Phase(m.writeText);
            if (m.writes) m.writes(run);
            run.Step(m.postedStep);
            if (m.setPosted) m.setPosted(run, GLO_LIMIT.get() != 0 ? 1 : 2);
        } else if (mode == 1) {
            if (m.removeLines) m.removeLines(run);
        } else if (mode == 2) {
            run.Step(m.unpostStep);
            if (m.setPosted) m.setPosted(run, 0);
        }

        if (!m.closingText.empty()) run.Phase(m.closingText);
        run.Part(" ");
        closing = CloseVoucher(run, m);
        if (m.finalUpdate) m.finalUpdate(run);
        WriteLogRow();
    } catch (const RunFailed& f) {
        return failed(&tx, f.errorText, f.driverMessage);
    } catch (const dh::db::DbError& e) {
        return failed(&tx, e.what(), e.message);
    }
    if (!tx.Commit()) return failed(nullptr, tx.EngineMessage(), {});

    if (closing.missing) {
        dh::ui::Sound(dh::ui::Beep::Default);
        dh::ui::Message("Nema naloga!");
    }
    if (closing.unbalanced) {
        dh::ui::Sound(dh::ui::Beep::Default);
        dh::ui::Message("Nalog nije zatvoren!");
    }
    if (m.afterCommit) m.afterCommit();
    progress.Shut();
    return 0;
}

}  // namespace dh::billbook::posting
