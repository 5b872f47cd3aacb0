// The tree list: rows as nodes with levels and states, children loaded when
// a node is first expanded, the expand and collapse boxes, the keys that
// expand, collapse and move, Enter as a double click, and the helpers that
// walk and change the rows.
#include <gtest/gtest.h>

#include <map>

#include "platform/ui/tests/ui_fixture.h"
#include "platform/ui/tree.h"

using namespace dh::ui;
using namespace uitest;

namespace {

// A folder tree: "A" holds "A1" (which holds "A1x") and "A2"; "B" is empty;
// "C" holds "C1". Children are read only when a node is expanded; the
// window counts the reads and the rows double-clicked.
class FolderTree : public WindowManager {
public:
    FolderTree() : WindowManager("FolderTree", "FASCIKLE") {
        Column name;
        name.header = "NAZIV";
        name.width = 20;
        tree_ = AddTree({name});
        C(tree_).name = "FOLDERS";
        for (const char* top : {"A", "B", "C"}) C(tree_).rows.push_back(row(top));
        C(tree_).selected = 0;
        AddButton("&Close");
    }
    void TakeExpand(int control, int r) override {
        std::vector<ListRow> children;
        ++reads[cell(r)];
        for (const std::string& name : kids(cell(r))) children.push_back(row(name));
        treeExpand(C(control), r, std::move(children));
    }
    void TakeCollapse(int control, int r) override { treeCollapse(C(control), r); }
    void TakeEvent(const Event& e) override {
        if (e.kind == EventKind::DoubleClick) activated.push_back(cell(e.index));
        WindowManager::TakeEvent(e);
    }
    void TakeAccepted(int) override { Close(RequestCompleted); }

    std::map<std::string, int> reads;
    std::vector<std::string> activated;

private:
    static std::vector<std::string> kids(const std::string& name) {
        if (name == "A") return {"A1", "A2"};
        if (name == "A1") return {"A1x"};
        if (name == "C") return {"C1"};
        return {};
    }
    static ListRow row(const std::string& name) {
        ListRow r;
        r.cells = {name};
        r.level = 1;
        r.node = kids(name).empty() ? Node::Leaf : Node::Collapsed;
        return r;
    }
    std::string cell(int r) { return C(tree_).rows.at(static_cast<size_t>(r)).cells.at(0); }
    int tree_ = 0;
};


using Rows = std::vector<std::string>;

}  // namespace

TEST_F(UiTest, TreeLoadsChildrenWhenExpandedAndDropsThemWhenCollapsed) {
    FolderTree t;
    Script s;
    s.window("FolderTree", [](WindowView& w) {
         EXPECT_EQ(w.outline(), (Rows{"A", "B", "C"}));
         EXPECT_EQ(w.node(0), Node::Collapsed);
         EXPECT_EQ(w.node(1), Node::Leaf);  // no expand box
         w.choose(2).expand(0);
     })
        .window("FolderTree", [](WindowView& w) {
            EXPECT_EQ(w.outline(), (Rows{"A", ".A1", ".A2", "B", "C"}));
            EXPECT_EQ(w.node(0), Node::Expanded);
            EXPECT_EQ(w.cell(w.selected(), 0), "C");  // the chosen row stays on its node
            w.expand(1);
        })
        .window("FolderTree", [](WindowView& w) {
            EXPECT_EQ(w.outline(), (Rows{"A", ".A1", "..A1x", ".A2", "B", "C"}));
            w.collapse(0);
        })
        .window("FolderTree", [](WindowView& w) {
            EXPECT_EQ(w.outline(), (Rows{"A", "B", "C"}));
            EXPECT_EQ(w.node(0), Node::Collapsed);
            EXPECT_EQ(w.cell(w.selected(), 0), "C");
            w.expand(0);
        })
        .window("FolderTree", [](WindowView& w) { w.press("&Close"); });
    EXPECT_EQ(driver.run([&] { t.Run(); }, s), RequestCompleted);
    EXPECT_EQ(t.reads["A"], 2);  // read at each expansion
    EXPECT_EQ(t.reads["A1"], 1);
}

TEST_F(UiTest, TreeKeysExpandCollapseMoveAndActivate) {
    // Each step: the key, then the rows and the chosen row it leaves.
    struct Step {
        int key;
        Rows rows;
        std::string chosen;
    };
    const std::vector<Step> steps = {
        {key::Right, {"A", ".A1", ".A2", "B", "C"}, "A"},
        {key::Down, {"A", ".A1", ".A2", "B", "C"}, "A1"},
        {key::KeypadPlus, {"A", ".A1", "..A1x", ".A2", "B", "C"}, "A1"},
        {key::Right, {"A", ".A1", "..A1x", ".A2", "B", "C"}, "A1"},  // already expanded
        {key::KeypadMinus, {"A", ".A1", ".A2", "B", "C"}, "A1"},
        {key::End, {"A", ".A1", ".A2", "B", "C"}, "C"},
        {key::Ctrl + key::Right, {"A", ".A1", ".A2", "B", "C", ".C1"}, "C"},
        {key::Down, {"A", ".A1", ".A2", "B", "C", ".C1"}, "C1"},
        {key::Down, {"A", ".A1", ".A2", "B", "C", ".C1"}, "C1"},  // the last row
        {key::Left, {"A", ".A1", ".A2", "B", "C", ".C1"}, "C1"},  // a leaf: nothing
        {key::Home, {"A", ".A1", ".A2", "B", "C", ".C1"}, "A"},
        {key::PageDown, {"A", ".A1", ".A2", "B", "C", ".C1"}, "B"},
        {key::Up, {"A", ".A1", ".A2", "B", "C", ".C1"}, "A2"},
        {key::PageUp, {"A", ".A1", ".A2", "B", "C", ".C1"}, "A"},
        {key::Ctrl + key::Left, {"A", "B", "C", ".C1"}, "A"},
        {key::Enter, {"A", "B", "C", ".C1"}, "A"},
    };
    FolderTree t;
    t.TreePageRows = 3;
    Script s;
    for (size_t i = 0; i <= steps.size(); ++i) {
        s.window("FolderTree", [&steps, i](WindowView& w) {
            if (i > 0) {
                const Step& done = steps[i - 1];
                EXPECT_EQ(w.outline(), done.rows) << key::name(done.key);
                EXPECT_EQ(w.cell(w.selected(), 0), done.chosen) << key::name(done.key);
                EXPECT_EQ(w.focused(), "FOLDERS");
            }
            if (i < steps.size()) w.key(steps[i].key, "FOLDERS");
            else w.press("&Close");
        });
    }
    driver.run([&] { t.Run(); }, s);
    EXPECT_EQ(t.activated, (std::vector<std::string>{"A"}));
}

TEST(TreeRows, ParentAndSubtreeFollowTheLevels) {
    auto row = [](int level) {
        ListRow r;
        r.level = level;
        return r;
    };
    const std::vector<ListRow> rows = {row(1), row(2), row(3), row(2), row(1)};
    const std::vector<std::pair<int, int>> parentAndEnd = {{-1, 4}, {0, 3}, {1, 3}, {0, 4}, {-1, 5}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(treeParent(rows, i), parentAndEnd[size_t(i)].first) << i;
        EXPECT_EQ(treeSubtreeEnd(rows, i), parentAndEnd[size_t(i)].second) << i;
    }
    EXPECT_EQ(treeParent(rows, 7), -1);
}
