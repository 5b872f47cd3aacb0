// TreePlan: the chart of accounts as a tree of two levels, every synthetic
// account with its analytic accounts under it ("KONTNI PLAN"). Accounts are
// expanded and contracted one by one or all at once, walked with the keys
// and the frame toolbar, and added, changed and deleted through the forms of
// their level (UpdateSintetike, UpdateSamoAnalitike). The tree writes
// nothing itself.
//
// The tree's rows are the lines shown; beside each the window keeps the
// line's account (its row key) and whether its analytic accounts are loaded.
// The accounts the user expanded are remembered by key, so that every
// reload of the tree (after a form, a refresh) shows them expanded again;
// only Expand All and Contract All forget them.
#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "modules/ledger/ledger.h"
#include "platform/db/scoped.h"
#include "platform/db/view.h"
#include "platform/rt/text.h"
#include "platform/ui/library.h"
#include "platform/ui/tree.h"
#include "platform/ui/window.h"

namespace {

using dh::ui::ListRow;
using dh::ui::Node;

constexpr long kSyntheticColor = dh::ui::rgb(128, 0, 0);  // dark red
constexpr long kAnalyticColor = dh::ui::rgb(0, 0, 255);   // blue

constexpr const char* kInsert = "&Insert";
constexpr const char* kChange = "&Change";
constexpr const char* kDelete = "&Delete";
constexpr const char* kExpandAll = "&Expand All";
constexpr const char* kContractAll = "Co&ntract All";

// The account of a line: a synthetic account (ana empty, level 1) or an
// analytic account under it (level 2).
struct Account {
    std::string sin;
    std::string ana;
    int level() const { return ana.empty() ? 1 : 2; }
    // The key the expanded accounts are remembered by.
    std::pair<int, std::string> key() const {
        return {level(), dh::rt::upper(sin) + (ana.empty() ? "" : " " + dh::rt::upper(ana))};
    }
};

// An analytic account as read: its code and its line's text.
struct Child {
    std::string ana;
    std::string text;
};

ListRow lineRow(const Account& a, std::string text) {
    ListRow r;
    r.cells = {std::move(text)};
    r.level = a.level();
    const long color = a.ana.empty() ? kSyntheticColor : kAnalyticColor;
    r.colors.text = color;
    r.colors.selectedBack = color;
    return r;
}

std::string join(std::initializer_list<std::string> parts) {
    std::string s;
    for (const std::string& p : parts) s += (s.empty() ? "" : " ") + dh::rt::clip(p);
    return s;
}

class TreePlanWindow : public dh::ui::WindowManager {
public:
    TreePlanWindow() : WindowManager("TreePlan", "KONTNI PLAN") {
        dh::ui::Column text;
        text.picture = "@s200";
        text.width = 60;
        text.colored = true;
        tree_ = AddTree({text});
        expandAll_ = AddButton(kExpandAll);
        contractAll_ = AddButton(kContractAll);
        close_ = AddButton("&Close");
        C(close_).tip = "Close";
        C(tree_).popup = {{kInsert}, {kChange}, {kDelete}, {"-"}, {kExpandAll}, {kContractAll}};
        SetHelp("TreePlan.htm");
        model_.toolbar = dh::ui::TbInsert | dh::ui::TbChange | dh::ui::TbDelete | dh::ui::TbFirst |
                         dh::ui::TbPrevious | dh::ui::TbNext | dh::ui::TbLast | dh::ui::TbPageUp |
                         dh::ui::TbPageDown | dh::ui::TbHelp;
        CloseResponse = dh::ui::RequestCompleted;
    }

    int Init() override {
        int rc = WindowManager::Init();
        if (rc != 0) return rc;
        if (!Load(false)) return 1;
        Select(tree_);
        return 0;
    }

    void TakeEvent(const dh::ui::Event& e) override {
        if (e.kind == dh::ui::EventKind::DoubleClick && e.control == tree_) {
            Edit(dh::ui::ChangeRecord);
        } else if (e.kind == dh::ui::EventKind::Popup && e.control == tree_) {
            if (e.text == kInsert) Edit(dh::ui::InsertRecord);
            else if (e.text == kChange) Edit(dh::ui::ChangeRecord);
            else if (e.text == kDelete) Edit(dh::ui::DeleteRecord);
            else if (e.text == kExpandAll) ExpandAll();
            else if (e.text == kContractAll) ContractAll();
        } else {
            WindowManager::TakeEvent(e);
        }
        ShowPopup();
    }

    void TakeAccepted(int control) override {
        if (control == expandAll_) ExpandAll();
        else if (control == contractAll_) ContractAll();
        else if (control == close_) Close(dh::ui::RequestCompleted);
    }

    // Back from another window: what other workstations changed shows.
    void TakeActivated() override { Refresh(Current()); }

    void TakeExpand(int control, int row) override {
        if (control == tree_) ExpandLine(row);
    }
    void TakeCollapse(int control, int row) override {
        if (control == tree_) ContractLine(row);
    }

    void TakeToolbar(unsigned action) override {
        switch (action) {
        case dh::ui::TbInsert: Edit(dh::ui::InsertRecord); break;
        case dh::ui::TbChange: Edit(dh::ui::ChangeRecord); break;
        case dh::ui::TbDelete: Edit(dh::ui::DeleteRecord); break;
        case dh::ui::TbHelp: dh::ui::frontEnd().showHelp(HelpFile, model_.helpTopic); break;
        default: Move(action); break;
        }
        ShowPopup();
    }

private:
    dh::ui::Control& Tree() { return C(tree_); }
    int Selected() { return Tree().selected; }
    int Lines() { return static_cast<int>(Tree().rows.size()); }
    int LevelOf(int row) { return Tree().rows[static_cast<size_t>(row)].level; }

    void ShowPopup() {
        const bool any = Lines() > 0;
        Tree().popup[1].enabled = any;
        Tree().popup[2].enabled = any;
    }

    // ---- reading the chart ----

    // The analytic accounts of one synthetic account (or of all, when sin
    // is empty) in key order, by synthetic account in upper case.
    std::map<std::string, std::vector<Child>> ReadAnalytic(const std::string& sin) {
        std::map<std::string, std::vector<Child>> out;
        dh::db::View v(ANA);
        v.setOrder(ANA.PO_ANALITICI);
        if (!sin.empty()) v.addRange(ANA.SINTETIKA, dh::db::SqlValue(sin));
        v.forEach([&] {
            out[dh::rt::upper(ANA.SINTETIKA.clipped())].push_back(
                {ANA.ANALITIKA.clipped(), join({ANA.SINTETIKA, ANA.ANALITIKA, ANA.NAZIV})});
            return true;
        });
        return out;
    }

    std::vector<Child> ChildrenOf(const std::string& sin) {
        auto all = ReadAnalytic(sin);
        auto it = all.find(dh::rt::upper(sin));
        return it == all.end() ? std::vector<Child>{} : std::move(it->second);
    }

    // Loads the tree: every synthetic account, with its analytic accounts
    // after it when it is among the expanded ones (or all is set: Expand
    // All, which adds each to them). Whether a contracted account has
    // analytic accounts is one probe of their key per account, for all
    // accounts in one statement. A failed read closes the window (false).
    bool Load(bool all) {
        try {
            std::vector<std::pair<Account, std::string>> synthetic;
            dh::db::View sv(SIN);
            sv.setOrder(SIN.PO_SINT);
            sv.forEach([&] {
                synthetic.push_back({{SIN.SINTETIKA.clipped(), {}}, join({SIN.SINTETIKA, SIN.NAZIV})});
                return true;
            });
            std::set<std::string> withChildren;
            dh::db::View parents(SIN);
            parents.setSqlFilter("EXISTS (SELECT 1 FROM ANALITIK X WHERE X.SINTETIKA = A.SINTETIKA)");
            parents.forEach([&] {
                withChildren.insert(dh::rt::upper(SIN.SINTETIKA.clipped()));
                return true;
            });
            std::map<std::string, std::vector<Child>> everyChild;
            if (all) everyChild = ReadAnalytic({});
            dh::ui::Control& t = Tree();
            t.rows.clear();
            lines_.clear();
            for (auto& [account, text] : synthetic) {
                const bool open = all || expanded_.count(account.key()) > 0;
                if (all) expanded_.insert(account.key());
                const bool has = withChildren.count(dh::rt::upper(account.sin)) > 0;
                ListRow row = lineRow(account, std::move(text));
                if (!open) {
                    row.node = has ? Node::Collapsed : Node::Leaf;
                    t.rows.push_back(std::move(row));
                    lines_.push_back({account, false});
                    continue;
                }
                t.rows.push_back(std::move(row));
                lines_.push_back({account, true});
                std::vector<Child> children =
                    all ? std::move(everyChild[dh::rt::upper(account.sin)]) : (has ? ChildrenOf(account.sin) : std::vector<Child>{});
                AddChildren(static_cast<int>(t.rows.size()) - 1, children);
            }
            if (t.selected >= Lines()) t.selected = Lines() - 1;
            if (t.selected < 0 && Lines() > 0) t.selected = 0;
            ShowPopup();
            return true;
        } catch (const std::exception& e) {
            dh::ui::Refuse(e.what(), "KONTNI PLAN");
            Close(dh::ui::RequestCancelled);
            return false;
        }
    }

    // Puts the analytic accounts after the synthetic line `row` (marked
    // loaded); returns how many lines were added.
    int AddChildren(int row, const std::vector<Child>& children) {
        const Account parent = lines_[static_cast<size_t>(row)].account;
        std::vector<ListRow> rows;
        std::vector<Line> lines;
        for (const Child& c : children) {
            Account a{parent.sin, c.ana};
            rows.push_back(lineRow(a, c.text));
            lines.push_back({a, false});
        }
        dh::ui::treeExpand(Tree(), row, std::move(rows));
        lines_.insert(lines_.begin() + row + 1, lines.begin(), lines.end());
        return static_cast<int>(children.size());
    }

    // Reads a line's account again and rebuilds its text; false when it is
    // gone.
    bool Reread(int row) {
        const Account& a = lines_[static_cast<size_t>(row)].account;
        std::string text;
        if (a.ana.empty()) {
            SIN.SINTETIKA = a.sin;
            if (ACCESS_SINTETIK->TryFetch(SIN.PO_SINT) != 0) return false;
            text = join({SIN.SINTETIKA, SIN.NAZIV});
        } else {
            ANA.SINTETIKA = a.sin;
            ANA.ANALITIKA = a.ana;
            if (ACCESS_ANALITIK->TryFetch(ANA.PO_ANALITICI) != 0) return false;
            text = join({ANA.SINTETIKA, ANA.ANALITIKA, ANA.NAZIV});
        }
        Tree().rows[static_cast<size_t>(row)].cells = {text};
        return true;
    }

    // ---- expanding and contracting ----

    // Expands a synthetic line that is not loaded: its analytic accounts
    // follow it. Returns the number of lines added.
    int ExpandLine(int row) {
        if (row < 0 || row >= Lines()) return 0;
        Line& line = lines_[static_cast<size_t>(row)];
        if (line.loaded || line.account.level() != 1) return 0;
        line.loaded = true;
        expanded_.insert(line.account.key());
        try {
            Reread(row);
            return AddChildren(row, ChildrenOf(line.account.sin));
        } catch (const std::exception& e) {
            dh::ui::Refuse(e.what(), "KONTNI PLAN");
            Close(dh::ui::RequestCancelled);
            return 0;
        }
    }

    // Contracts a loaded line: the lines under it go.
    void ContractLine(int row) {
        if (row < 0 || row >= Lines()) return;
        Line& line = lines_[static_cast<size_t>(row)];
        if (!line.loaded) return;
        line.loaded = false;
        expanded_.erase(line.account.key());
        Reread(row);
        const int end = dh::ui::treeSubtreeEnd(Tree().rows, row);
        dh::ui::treeCollapse(Tree(), row, end > row + 1);
        lines_.erase(lines_.begin() + row + 1, lines_.begin() + end);
    }

    void ExpandAll() {
        expanded_.clear();
        Load(true);
        Select(tree_);
    }

    void ContractAll() {
        expanded_.clear();
        Load(false);
        Select(tree_);
    }

    // Reloads the tree keeping the expanded accounts and selects the line
    // of `want` (or, when it is not shown, the line of its synthetic
    // account, else the line at the same place).
    void Refresh(const Account& want) {
        const int before = Selected();
        if (!Load(false)) return;
        auto find = [&](const Account& a) {
            for (int i = 0; i < Lines(); ++i)
                if (lines_[static_cast<size_t>(i)].account.key() == a.key()) return i;
            return -1;
        };
        int row = find(want);
        if (row < 0 && !want.ana.empty()) row = find(Account{want.sin, {}});
        if (row < 0) row = std::min(before, Lines() - 1);
        Tree().selected = row;
    }

    Account Current() {
        const int sel = Selected();
        if (sel < 0 || sel >= Lines()) return {};
        return lines_[static_cast<size_t>(sel)].account;
    }

    // ---- moving ----

    void SelectRow(int row) {
        if (row >= 0 && row < Lines()) Tree().selected = row;
    }

    // The toolbar's moves. Returns false when the line stayed where it was.
    bool Move(unsigned action) {
        const int sel = Selected();
        if (sel < 0 || sel >= Lines()) return false;
        switch (action) {
        case dh::ui::TbNext:
            ExpandLine(sel);
            if (sel + 1 >= Lines()) return false;
            SelectRow(sel + 1);
            return true;
        case dh::ui::TbPrevious: {
            if (sel == 0) return false;
            int row = sel - 1;
            for (int added = ExpandLine(row); added > 0; added = ExpandLine(row)) row += added;
            SelectRow(row);
            return true;
        }
        case dh::ui::TbPageDown: return SameLevel(sel, true);
        case dh::ui::TbPageUp: return SameLevel(sel, false);
        case dh::ui::TbLast:
            if (LevelOf(sel) == 1) return false;
            for (int i = sel + 1; i < Lines(); ++i)
                if (LevelOf(i) == 1) {
                    SelectRow(i);
                    return true;
                }
            return false;
        case dh::ui::TbFirst: {
            if (LevelOf(sel) == 1) return false;
            const int parent = dh::ui::treeParent(Tree().rows, sel);
            SelectRow(parent);
            return parent >= 0;
        }
        default: return false;
        }
    }

    // The next (or previous) line of the same level; a shallower line met
    // on the way is expanded and the walk goes on inside it (going up, from
    // its last child).
    bool SameLevel(int sel, bool down) {
        const int level = LevelOf(sel);
        int i = down ? sel + 1 : sel - 1;
        while (i >= 0 && i < Lines()) {
            const int l = LevelOf(i);
            if (l == level) {
                SelectRow(i);
                return true;
            }
            if (l < level) {
                const int added = ExpandLine(i);
                if (!down && added > 0) {
                    i += added;
                    continue;
                }
            }
            i += down ? 1 : -1;
        }
        return false;
    }

    // ---- editing ----

    // Runs the form of the current line's level for an insert, change or
    // delete; a navigation request the form returns with moves the tree and
    // opens the form again on the new line (an insert request goes to the
    // line's synthetic account and inserts an analytic account under it).
    void Edit(int request) {
        for (int guard = 0; guard < 100000; ++guard) {
            VCRREQUEST = 0;
            const int sel = Selected();
            const bool empty = Lines() == 0;
            if (empty && request != dh::ui::InsertRecord) return;
            const Account at = Current();
            // A synthetic account's own form only for a change or delete on
            // its line, or an insert into an empty tree.
            const bool synthetic = request == dh::ui::InsertRecord ? empty : at.ana.empty();
            if (request == dh::ui::InsertRecord) {
                if (synthetic) {
                    SIN.clear();
                } else {
                    ANA.clear();
                    ANA.SINTETIKA = at.sin;
                }
            } else if (!Reread(sel)) {  // the row read again into its buffer
                Refresh(at);              // gone meanwhile: the tree shows so
                break;
            }
            const int response =
                dh::ui::CallProcedure(synthetic ? UpdateSintetike : UpdateSamoAnalitike, request);
            const int nav = VCRREQUEST;
            VCRREQUEST = 0;
            if (response == dh::ui::RequestCompleted && request != dh::ui::DeleteRecord) {
                // The account just saved, as the form left it in its buffer.
                Refresh(synthetic ? Account{SIN.SINTETIKA.clipped(), {}}
                                  : Account{ANA.SINTETIKA.clipped(), ANA.ANALITIKA.clipped()});
            } else {
                Refresh(at);
            }
            if (Closing() || nav == 0) break;
            if (nav == dh::ui::TbInsert) {
                if (LevelOf(Selected()) != 1) Move(dh::ui::TbFirst);
                request = dh::ui::InsertRecord;
            } else if (!Move(static_cast<unsigned>(nav))) {
                break;
            }
        }
        Select(tree_);
    }

    struct Line {
        Account account;
        bool loaded = false;
    };
    std::vector<Line> lines_;                          // beside the tree's rows
    std::set<std::pair<int, std::string>> expanded_;  // the accounts the user expanded
    int tree_ = 0, expandAll_ = 0, contractAll_ = 0, close_ = 0;
};

}  // namespace

void TreePlan() {
    dh::db::OpenTables open(RELATE_SINTETIK, RELATE_ANALITIK);
    if (open.MakeUsable() != 0) {
        GLOBALRESPONSE = dh::ui::RequestCancelled;
        return;
    }
    TreePlanWindow w;
    dh::ledgerline::Library().Run(w);
}

DH_EXPORT_PROCEDURE(ledgerline, TreePlan);
