// The entered-versus-posted controls. See controls.h.
#include "modules/invoicing/posting/controls.h"

#include "datalib/runtime/globals.h"
#include "datalib/tables/invoices/internal_invoices.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "datalib/tables/ledger/ledger_checks.h"
#include "datalib/tables/shop/article_cards.h"
#include "datalib/tables/stock/vouchers.h"
#include "modules/invoicing/billbook.h"
#include "platform/db/scoped.h"
#include "platform/db/sql.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace dh::billbook {

namespace {

using namespace dh::ui;

class ControlList : public Browse {
public:
    explicit ControlList(const PostingControl& c) : Browse(c.procedure, c.title, KKN) {
        AddTab({"&1) NALOG", &KKN.PO_NALOGU, false, LocatorKind::Incremental, &KKN.SH, "@s3"});
        AddColumn("SH", KKN.SH, "@s3", 'C');
        AddColumn("VK", KKN.VK, "@s1", 'C');
        AddColumn("NALOG", KKN.NALOG, "@s5");
        AddColumn("UNETO", KKN.UNETO, "@n-17.2", 'R');
        AddColumn("KNJIZENO", KKN.KNJIZENO, "@n-17.2", 'R');
        AddTotal(KKN.UNETO, uneto_);
        AddTotal(KKN.KNJIZENO, knjizeno_);
        AddCount(count_);
        C(AddString(Binding::of(count_, "BROJ"), "@n6B")).label = "NALOGA:";
        C(AddString(Binding::of(uneto_, "UNETO"), "@n-17.2")).label = "UNETO:";
        C(AddString(Binding::of(knjizeno_, "KNJIZENO"), "@n-17.2")).label = "KNJIZENO:";
        AddPrompt("PRIKAZANI SU SAMO NALOZI PO KOJIMA IMA NESLAGANJA !");
        AddPrompt(c.legendEntered);
        AddPrompt(c.legendPosted);
        UseListFormats(c.procedure);
    }

private:
    double uneto_ = 0, knjizeno_ = 0;
    long count_ = 0;
};

}  // namespace

void RunPostingControl(const PostingControl& c) {
    ProgressWindow progress(c.procedure, "Executing query...");
    Library().Use(progress);
    progress.Open();
    progress.Step(0, "Open Files...");
    progress.Step(33);
    // The name stays with this window from creation to removal, so that
    // another control opened meanwhile in the process cannot change it.
    const std::string table = dh::datalib::WorkTableName(c.purpose);
    KKNJIZ_DAT = table;
    ACCESS_KKNJIZ->TryCreateTable();
    progress.Step(66);
    {
        // The documents' tables are created when missing (a new company's
        // database), so that the statement finds them.
        dh::db::OpenTables open(ACCESS_KKNJIZ, ACCESS_FPROMET, ACCESS_RMPROMET, ACCESS_PRIRACUN, ACCESS_PRARTPRO);
        open.MakeUsable();
        progress.Step(100, "Obrada u toku...");
        // Both sides summed per document, united, summed again, and kept
        // where the two sums rounded to whole units differ.
        const std::string sql = "INSERT INTO " + dh::db::sqlTableName(table) +
                                " (SH, VK, NALOG, UNETO, KNJIZENO) SELECT SH, VK, NALOG, SUM(UNETO), SUM(KNJIZENO) FROM (" +
                                c.entered + " UNION ALL " + c.posted +
                                ") KTM GROUP BY SH, VK, NALOG HAVING ROUND(SUM(UNETO), 0) <> ROUND(SUM(KNJIZENO), 0)";
        if (ACCESS_KKNJIZ->Sql(sql) != 0) {
            const auto& e = ACCESS_KKNJIZ->LastError();
            Refuse(e.driverCode + " # " + e.driverMessage);
        }
        progress.Shut();
        ControlList w(c);
        Library().Run(w);
    }
    KKNJIZ_DAT = table;
    ACCESS_KKNJIZ->RemoveTable();
}

}  // namespace dh::billbook
