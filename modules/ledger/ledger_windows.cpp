// The shared helpers of the library's windows. See ledger_windows.h.
#include "modules/ledger/ledger_windows.h"

#include <cctype>
#include <string>

#include "datalib/runtime/globals.h"
#include "modules/ledger/ledger.h"
#include "platform/report/runner.h"
#include "platform/report/view_feed.h"
#include "platform/rt/date.h"
#include "platform/rt/picture.h"
#include "platform/rt/text.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace dh::ledgerline {

std::string PadCode(std::string_view typed, int digits) {
    const std::string picture = "@n0" + std::to_string(digits);
    return dh::rt::format(static_cast<long long>(dh::rt::deformat(typed, picture)), picture);
}

std::string LookupCaption(std::string_view prompt) {
    if (!prompt.empty() && prompt.back() == ':') prompt.remove_suffix(1);
    return std::string(prompt) + " ...";
}

int LedgerForm::AddFlag(std::string_view text, dh::db::Field& f, std::string trueValue, std::string falseValue) {
    const int id = AddCheck(text, dh::ui::Binding::of(f), std::move(trueValue), std::move(falseValue));
    flags_.emplace_back(id, &f);
    return id;
}

int RunDialog::Init() {
    WindowManager::Init();
    AddLines();
    ok_ = AddButton("&OK");
    C(ok_).isDefault = true;
    cancel_ = AddButton("&Cancel");
    return 0;
}

void RunDialog::TakeAccepted(int control) {
    if (control == ok_) {
        if (Start()) Close(dh::ui::RequestCompleted);
    } else if (control == cancel_) {
        Close(dh::ui::RequestCancelled);
    }
}

std::string OpeningSourceText(long sourceYear) {
    return "PODACI ZA POČETNO STANJE BIĆE PREUZETI IZ " + dh::rt::format(static_cast<long long>(sourceYear), "@n04") +
           ". GODINE.";
}

bool OpeningYearAllowed(long sourceYear) {
    if (dh::rt::year(dh::rt::today()) - sourceYear < 2) return true;
    dh::ui::Refuse("U ovoj godini ne mozete preuzeti podatke iz " + dh::rt::zeroPad(sourceYear, 4) + " godine!");
    return false;
}

int LedgerForm::Init() {
    const int rc = Form::Init();
    if (rc != 0) return rc;
    C(OkButton).tip = "Accept data and close the window";
    C(CancelButton).tip = "Cancel operation";
    C(HelpButton).tip = "See Help Window";
    if (Request() == dh::ui::ViewRecord)
        for (const auto& [id, f] : flags_) SetReadOnly(id);
    return 0;
}

void LedgerForm::TakeAlertKey(int keyCode, int control) {
    for (const auto& [id, f] : flags_) {
        if (id != control || keyCode != HistoryKey) continue;
        if (Request() == dh::ui::ViewRecord) return;
        const dh::db::RecordImage* h = History(Procedure());
        const int n = f->number();
        if (h && n > 0 && n <= static_cast<int>(h->size()))
            f->set((*h)[static_cast<size_t>(n - 1)]);
        else
            f->clear();
        return;
    }
    Form::TakeAlertKey(keyCode, control);
}

SyntheticForm::SyntheticForm(std::string procedure, std::string caption, SINTETIK& rec, dh::db::RelationManager& rm,
                             std::string help)
    : LedgerForm(std::move(procedure), std::move(caption), rec, rm), rec_(rec) {
    AddSheet({"&1) General"});
    number_ = AddField("SINTETIKA:", rec.SINTETIKA, "@N03");
    AddField("NAZIV:", rec.NAZIV, "@s50");
    AddFlag("Knjiga analitika:", rec.MODEL);
    SetHelp(help);
}

int SyntheticForm::Init() {
    const int rc = LedgerForm::Init();
    if (rc == 0 && Request() == dh::ui::ChangeRecord) Disable(number_);
    return rc;
}

// The number is written with leading zeros when accepted (the form leaves a
// disabled number, in change mode, exactly as stored).
bool SyntheticForm::CheckField(int entry, bool) {
    if (entry == number_) rec_.SINTETIKA = PadCode(rec_.SINTETIKA.clipped(), 3);
    return true;
}

CostCentreForm::CostCentreForm(std::string procedure, std::string caption, TRMESTA& rec, dh::db::RelationManager& rm,
                               std::string help)
    : LedgerForm(std::move(procedure), std::move(caption), rec, rm), rec_(rec) {
    AddSheet({"&1) General"});
    code_ = AddField("TM:", rec.TM, "@N06");
    AddField("NAZIV:", rec.NAZIV, "@s50");
    SetHelp(help);
}

int CostCentreForm::Init() {
    const int rc = LedgerForm::Init();
    if (rc == 0 && Request() == dh::ui::ChangeRecord) Disable(code_);
    return rc;
}

// As for synthetic accounts.
bool CostCentreForm::CheckField(int entry, bool) {
    if (entry == code_) rec_.TM = PadCode(rec_.TM.clipped(), 6);
    return true;
}

AnalyticForm::AnalyticForm(std::string procedure, Kind kind, dh::ui::Procedure pickSynthetic)
    : LedgerForm(procedure, "Form ANALITIK", ANA, *RELATE_ANALITIK), kind_(kind) {
    if (!pickSynthetic) pickSynthetic = BrowseSintetike;
    primedSynthetic_ = ANA.SINTETIKA.clipped();
    AddSheet({"&1) General"});
    sint_ = AddField("SINTETIKA:", ANA.SINTETIKA, "@N03");
    lookup_ = AddLookup(sint_, dh::ui::Lookup{ACCESS_SINTETIK.get(), &SIN.PO_SINT, {{&SIN.SINTETIKA, &ANA.SINTETIKA}},
                                              pickSynthetic, {{&ANA.SINTETIKA, &SIN.SINTETIKA}}, "n03"});
    C(lookup_).text = LookupCaption(C(sint_).label);
    AddString(dh::ui::Binding::of(SIN.NAZIV), "@s50");
    anal_ = AddField("ANALITIKA:", ANA.ANALITIKA, "@N05");
    main_ = AddFlag(kind == Kind::Full || kind == Kind::Budget ? "Glavni konto za pomoćnu knjigu na odabranoj sintetici"
                                                                : "Glavni konto za pomoćnu knjigu odabrane sintetike",
                    ANA.LASTUSER, "88", "0");
    Hide(main_);
    AddField("NAZIV:", ANA.NAZIV, "@s50");
    if (kind == Kind::Full) {
        AddField("AOP U BS", ANA.AOP_BS, "@n04B");
        AddField("AOP U BU", ANA.AOP_BU, "@n04b");
        AddField("AOP U OR", ANA.AOP_OR, "@n04B");
        AddField("AOP U TG", ANA.AOP_TG, "@n04b");
        AddField("AOP U IPK", ANA.AOP_IPK, "@n04b");
        AddField("Kolona u PK-1 knjizi", ANA.RB_PK1, "@n3b");
    }
    SetHelp("UpdateAnalitike.htm");
}

bool AnalyticForm::SubLedger() {
    SIN.SINTETIKA = ANA.SINTETIKA;
    if (ACCESS_SINTETIK->TryFetch(SIN.PO_SINT) != 0) {
        SIN.clear();
        return false;
    }
    return SIN.MODEL == 1;
}

int AnalyticForm::Init() {
    const int rc = LedgerForm::Init();
    if (rc != 0) return rc;
    const int req = Request();
    if (req == dh::ui::ChangeRecord) {
        if (kind_ == Kind::Full || kind_ == Kind::Budget) Disable(sint_);
        if (kind_ != Kind::Tree) Disable(anal_);
    }
    if (kind_ != Kind::Choice && req != dh::ui::InsertRecord) Hide(main_, !SubLedger());
    return 0;
}

void AnalyticForm::PrimeRecord() { ANA.SINTETIKA = primedSynthetic_; }

void AnalyticForm::TakeAccepted(int control) {
    // An empty synthetic account is read as the number 0, "000", and looked
    // up, when the entry is left and again in OK's pass over the entries.
    if ((control == sint_ || control == OkButton) && Request() != dh::ui::ViewRecord && C(sint_).enabled &&
        ANA.SINTETIKA.clipped().empty())
        ANA.SINTETIKA = "000";
    if (control == OkButton) inSave_ = true;
    LedgerForm::TakeAccepted(control);
    // After the lookup button the focus goes on to the analytic part.
    if (control == lookup_) Select(anal_);
    inSave_ = false;
}

bool AnalyticForm::CheckField(int entry, bool) {
    if (entry == anal_) {
        ANA.ANALITIKA = PadCode(ANA.ANALITIKA.clipped(), 5);
        if (kind_ == Kind::Choice || kind_ == Kind::Tree) Hide(main_, !SubLedger());
    }
    return true;
}

void AnalyticForm::BeforeDisplay() {
    if (inSave_) return;
    SIN.SINTETIKA = ANA.SINTETIKA;
    if (ACCESS_SINTETIK->TryFetch(SIN.PO_SINT) != 0) SIN.clear();
}

dh::ui::RowColors SubLedgerColors() {
    return {dh::ui::kRed, dh::ui::kDefaultColor, dh::ui::kDefaultColor, dh::ui::kRed};
}

bool BudgetUser() {
    std::string v = BUDZET.get();
    while (!v.empty() && v.back() == ' ') v.pop_back();
    return dh::rt::upper(v) == "DA";
}

int PrintList(std::string_view procedure, std::string_view progressTitle, std::vector<std::string> titles,
              std::vector<ListColumn> columns, dh::db::View& view,
              const std::function<void(dh::report::Report&)>& finish) {
    namespace rep = dh::report;
    const std::string query = QUERYRESULT.get();
    if (query.find_first_not_of(' ') != std::string::npos) {
        view.setQuery(query);
        QUERYRESULT = "";
    }

    rep::Report r;
    r.name = std::string(procedure);
    r.progressTitle = std::string(progressTitle);
    r.info.title = titles.empty() ? r.name : titles.back();
    r.paper = rep::Paper::a4Portrait();
    r.font = rep::Font("Arial", 9);
    const double width = r.paper.areaWidth();

    rep::Band& h = r.pageHeader;
    h.name = "header";
    double y = AddCompanyLines(h) + 2.5;
    for (const std::string& t : titles) {
        h.add(rep::text(0, y, t, width, 6)).aligned(rep::Align::Center).withFont({"Arial", 12, true});
        y += 6.5;
    }
    y += 2;
    h.add(rep::box(0, y, width, 6));
    double x = 0;
    for (const ListColumn& c : columns) {
        h.add(rep::text(x + 1, y + 1, c.title, c.width - 2, 4)).withFont({"Arial", 9, true});
        x += c.width;
    }
    h.height = y + 7;

    rep::Band& d = r.detail;
    d.name = "detail";
    d.height = 5.5;
    x = 0;
    for (const ListColumn& c : columns) {
        d.add(rep::field(x + 1, 0.5, c.width - 2, c.value, c.picture));
        x += c.width;
    }
    d.add(rep::line(0, 5.2, width, 5.2, 0.1));

    rep::Band& f = r.pageFooter;
    f.name = "footer";
    f.height = 7;
    f.add(rep::line(0, 0.5, width, 0.5));
    f.add(rep::field(0, 1.5, 80, [] { return rep::Value(COPYRIGHT.get()); }, "@s30"));
    f.add(rep::pageNumber(width - 40, 1.5, 40, "@pStrana <<#p")).aligned(rep::Align::Right);
    if (finish) finish(r);

    // Rows are read a chunk at a time in the view's order (the query is set
    // on the view already).
    rep::ViewFeed rows(view, false);
    rep::RowFeed feed = rows.feed(&r);

    dh::ui::WindowReportUi ui;
    Library().Use(ui);
    const int rc = rep::runReport(r, feed, ui);
    GLOBALRESPONSE = static_cast<uint8_t>(rc);
    return rc;
}

double AddCompanyLines(dh::report::Band& h, const char* townPicture) {
    namespace rep = dh::report;
    h.add(rep::field(0, 0, 110, [] { return rep::Value(NAZIVFIRME.get()); }, "@s50")).withFont({"Arial", 10, true});
    h.add(rep::field(0, 5, 110, [] { return rep::Value(ADRESA.get()); }, "@s50"));
    h.add(rep::field(0, 9.5, 110, [] { return rep::Value(MESTO.get()); }, townPicture));
    return 14;
}

void AddDatedFooter(dh::report::Report& r, long long printedOn, const char* datePicture) {
    namespace rep = dh::report;
    const double width = r.paper.areaWidth();
    rep::Band& f = r.pageFooter;
    f.name = "footer";
    f.height = 7;
    f.add(rep::line(0, 0.5, width, 0.5));
    f.add(rep::field(0, 1.5, 60, [] { return rep::Value(COPYRIGHT.get()); }, "@s30"));
    f.add(rep::text(75, 1.5, "Datum:", 12, 4));
    f.add(rep::field(88, 1.5, 30, [printedOn] { return rep::Value(printedOn); }, datePicture));
    f.add(rep::pageNumber(width - 40, 1.5, 40, "@pStrana <<#p")).aligned(rep::Align::Right);
}

bool AskWorkingPeriod() {
    const uint8_t request = GLOBALREQUEST;
    if (dh::ui::CallProcedure(OdrediPeriod) != dh::ui::RequestCompleted) {
        GLOBALRESPONSE = dh::ui::RequestCancelled;
        return false;
    }
    GLOBALREQUEST = request;
    return true;
}

}  // namespace dh::ledgerline
