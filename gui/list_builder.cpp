// The list's builder: rows and columns with grouped headers, per-row colours
// and icons, in-place editing, tick columns, the locator, the right-click
// menu and column widths the user drags. The tree's builder shows the same
// rows as nodes with expand boxes. See control_builders.h.
#include <QApplication>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <filesystem>

#include "gui/control_builders.h"
#include "gui/grouped_header.h"
#include "gui/window_view.h"
#include "platform/rt/paths.h"

namespace dh::gui {

using dh::ui::Control;
using dh::ui::Input;
using dh::ui::WindowModel;

namespace {

// A list's rows paint their own highlight colours when the window gives them.
class RowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    static constexpr int SelectedText = Qt::UserRole + 1;
    static constexpr int SelectedBack = Qt::UserRole + 2;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem opt(option);
        if (opt.state & QStyle::State_Selected) {
            const QVariant st = index.data(SelectedText), sb = index.data(SelectedBack);
            if (sb.isValid()) opt.palette.setColor(QPalette::Highlight, sb.value<QColor>());
            if (st.isValid()) opt.palette.setColor(QPalette::HighlightedText, st.value<QColor>());
        }
        QStyledItemDelegate::paint(p, opt, index);
    }
};

// The list popup item that saves the list's format under a name the user
// gives (the window engine's caption of it).
constexpr const char* kSaveListFormat = "Save List Format";

// A list column shows its width in characters as that many digits plus
// this padding; a width the user drags is read back the same way.
constexpr int kColumnPadding = 10;
int charWidth(const QWidget* w) { return std::max(1, w->fontMetrics().horizontalAdvance(QLatin1Char('0'))); }

QIcon iconNamed(const std::string& name) {
    if (name.empty()) return {};
    try {
        const auto path = dh::rt::mapPath(name);
        if (std::filesystem::exists(path)) return QIcon(qs(path.string()));
    } catch (const std::exception&) {
        // A name that cannot be mapped gets the standard file icon.
    }
    return QApplication::style()->standardIcon(QStyle::SP_FileIcon);
}

bool hasColoredColumns(const Control& c) {
    return std::any_of(c.columns.begin(), c.columns.end(), [](const auto& col) { return col.colored; });
}

bool sameHeaders(const std::vector<dh::ui::Column>& a, const std::vector<dh::ui::Column>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].header != b[i].header || a[i].group != b[i].group || a[i].width != b[i].width) return false;
    return true;
}

QVariant colorOr(bool paint, long rgb) {
    return paint && rgb != dh::ui::kDefaultColor ? QVariant(colorOf(rgb)) : QVariant();
}

std::vector<int> iconColumnsOf(const Control& c) {
    std::vector<int> out;
    for (size_t i = 0; i < c.columns.size(); ++i)
        if (c.columns[i].icon) out.push_back(static_cast<int>(i));
    return out;
}

// How one cell of a list or tree row shows: its text, alignment, icon name
// and the item data of its colours and icon.
struct CellLook {
    QString text;
    Qt::Alignment align;
    std::string icon;
    std::vector<std::pair<int, QVariant>> data;
};

CellLook cellLook(const Control& c, size_t r, size_t k, const std::vector<int>& iconColumns, bool colored) {
    const auto& row = c.rows[r];
    const auto& col = c.columns[k];
    CellLook look;
    look.text = k < row.cells.size() ? qs(row.cells[k]) : QString();
    look.align = (col.align == 'R' ? Qt::AlignRight : col.align == 'C' ? Qt::AlignHCenter : Qt::AlignLeft) |
                 Qt::AlignVCenter;
    if (col.icon) {
        if (row.icons.size() == c.columns.size()) look.icon = row.icons[k];
        else {
            const auto at = std::find(iconColumns.begin(), iconColumns.end(), int(k)) - iconColumns.begin();
            if (size_t(at) < row.icons.size()) look.icon = row.icons[size_t(at)];
        }
    }
    const bool paint = col.colored || !colored;
    look.data = {{Qt::UserRole + 3, qs(look.icon)},
                 {Qt::ForegroundRole, colorOr(paint, row.colors.text)},
                 {Qt::BackgroundRole, colorOr(paint, row.colors.back)},
                 {RowDelegate::SelectedText, colorOr(paint, row.colors.selectedText)},
                 {RowDelegate::SelectedBack, colorOr(paint, row.colors.selectedBack)}};
    return look;
}

// A list or tree wants to be as wide as its columns (with its frame and a
// vertical scroll bar).
template <class View>
QSize wideEnough(const View* v, QSize hint) {
    int columns = 0;
    for (int i = 0; i < v->columnCount(); ++i)
        if (!v->isColumnHidden(i)) columns += v->columnWidth(i);
    const int wanted =
        columns + 2 * v->frameWidth() + v->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, v);
    return {std::max(hint.width(), wanted), hint.height()};
}

// A list wants to be as wide as its columns (with its frame and a vertical
// scroll bar), so that its window opens showing them all, and tall enough
// for a page of rows; the window is still bounded by the space it opens in.
class ListTable : public QTableWidget {
public:
    using QTableWidget::QTableWidget;
    static constexpr int kPageRows = 15;
    QSize sizeHint() const override {
        QSize hint = wideEnough(this, QTableWidget::sizeHint());
        const int rows = kPageRows * verticalHeader()->defaultSectionSize() + horizontalHeader()->sizeHint().height() +
                         2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        return {hint.width(), std::max(hint.height(), rows)};
    }
};

class ListBuilder : public ControlBuilder {
public:
    void make(WindowView& v, const Control& c, const WindowModel&) const override {
        auto* t = new ListTable(&v);
        t->setSelectionBehavior(QAbstractItemView::SelectRows);
        t->setSelectionMode(QAbstractItemView::SingleSelection);
        t->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
        t->verticalHeader()->hide();
        t->setHorizontalHeader(new GroupedHeader(t));
        t->setItemDelegate(new RowDelegate(t));
        t->setContextMenuPolicy(Qt::CustomContextMenu);
        v.attach(t, c);
        const int id = c.id;
        auto input = [id](Input::Kind kind, int index) {
            Input in;
            in.kind = kind;
            in.control = id;
            in.index = index;
            return in;
        };
        QObject::connect(t, &QTableWidget::currentCellChanged, &v, [&v, input](int row, int, int prev, int) {
            if (v.updating() || row < 0 || row == prev) return;
            v.send(input(Input::Row, row));
        });
        QObject::connect(t, &QTableWidget::cellDoubleClicked, &v, [&v, id, input](int row, int col) {
            const Control* lc = v.shown(id);
            if (lc && col >= 0 && col < static_cast<int>(lc->columns.size()) && lc->columns[size_t(col)].editable)
                return;  // edited in place instead
            v.send(input(Input::DoubleClick, row));
        });
        QObject::connect(t->horizontalHeader(), &QHeaderView::sectionClicked, &v,
                         [&v, input](int col) { v.send(input(Input::Header, col)); });
        // Columns the user widens or narrows: their widths in characters go
        // to the window (it keeps them in its list formats), once the user
        // has stopped dragging.
        auto* columnsTimer = new QTimer(t);
        columnsTimer->setSingleShot(true);
        columnsTimer->setInterval(300);
        QObject::connect(t->horizontalHeader(), &QHeaderView::sectionResized, &v, [&v, columnsTimer] {
            if (!v.updating()) columnsTimer->start();
        });
        QObject::connect(columnsTimer, &QTimer::timeout, &v, [&v, t, id] {
            const int cw = charWidth(t);
            std::string widths;
            for (int i = 0; i < t->columnCount(); ++i) {
                const int chars = std::max(1, (t->columnWidth(i) - kColumnPadding + cw / 2) / cw);
                widths += (i ? "," : "") + std::to_string(chars);
            }
            Input in;
            in.kind = Input::Columns;
            in.control = id;
            in.text = widths;
            v.send(in);
        });
        QObject::connect(t, &QTableWidget::itemChanged, &v, [&v, id](QTableWidgetItem* item) {
            if (v.updating()) return;
            Input in;
            in.kind = Input::Edit;
            in.control = id;
            in.index = item->row();
            in.keyCode = item->column();
            in.text = item->text().toStdString();
            v.send(in);
        });
        QObject::connect(t, &QWidget::customContextMenuRequested, &v, [&v, t, id](const QPoint& at) { popup(v, t, id, at); });
        v.addWide(t, 1);
        auto* locator = new QLabel(&v);
        locator->setObjectName(QString("c%1_locator").arg(id));
        locator->hide();
        v.addWide(locator);
    }

    static void popup(WindowView& v, QAbstractItemView* t, int id, const QPoint& at) {
        const Control* lc = v.shown(id);
        if (!lc || lc->popup.empty()) return;
        QMenu menu(t);
        for (const auto& item : lc->popup) {
            if (item.hidden) continue;
            if (item.text == "-") {
                menu.addSeparator();
                continue;
            }
            QAction* a = menu.addAction(qs(item.text));
            a->setEnabled(item.enabled);
            a->setData(qs(item.text));
        }
        QAction* chosen = menu.exec(t->viewport()->mapToGlobal(at));
        if (!chosen) return;
        Input in;
        in.kind = Input::Popup;
        in.control = id;
        in.text = chosen->data().toString().toStdString();
        // Saving the list's format asks the name it is kept under.
        if (in.text == kSaveListFormat) {
            bool ok = false;
            const QString name = QInputDialog::getText(&v, qs(kSaveListFormat), "Name:", QLineEdit::Normal, {}, &ok);
            if (!ok || name.trimmed().isEmpty()) return;
            in.text2 = name.trimmed().toStdString();
        }
        v.send(in);
    }

    void show(WindowView& v, QWidget* w, const Control& c, const Control* before) const override {
        auto* t = static_cast<QTableWidget*>(w);
        showHeaders(v, t, c, before);
        t->setRowCount(static_cast<int>(c.rows.size()));
        const std::vector<int> iconColumns = iconColumnsOf(c);
        const bool colored = hasColoredColumns(c);
        for (size_t r = 0; r < c.rows.size(); ++r) {
            for (size_t k = 0; k < c.columns.size(); ++k) {
                auto* item = t->item(int(r), int(k));
                if (!item) {
                    item = new QTableWidgetItem;
                    t->setItem(int(r), int(k), item);
                }
                const CellLook look = cellLook(c, r, k, iconColumns, colored);
                item->setText(look.text);
                item->setTextAlignment(look.align);
                Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
                if (c.columns[k].editable && !c.readOnly) flags |= Qt::ItemIsEditable;
                item->setFlags(flags);
                item->setIcon(iconNamed(look.icon));
                for (const auto& [role, value] : look.data) item->setData(role, value);
            }
        }
        if (c.selected >= 0 && c.selected < t->rowCount()) t->setCurrentCell(c.selected, std::max(0, t->currentColumn()));
        else t->clearSelection();
        if (auto* loc = v.findChild<QLabel*>(QString("c%1_locator").arg(c.id))) {
            loc->setText(qs(c.locator));
            loc->setVisible(!c.locator.empty());
        }
    }

    // Headings with their group headings spanning the columns of each group,
    // widths in characters, at least as wide as the heading so that no
    // caption is cut; a group's columns together are as wide as its heading.
    static void showHeaders(WindowView& v, QTableWidget* t, const Control& c, const Control* before) {
        const bool columnsChanged = !before || before->columns.size() != c.columns.size() || v.first();
        if (!columnsChanged && sameHeaders(before->columns, c.columns)) return;
        auto* header = static_cast<GroupedHeader*>(t->horizontalHeader());
        t->setColumnCount(static_cast<int>(c.columns.size()));
        QStringList headers;
        std::vector<QString> groups;
        for (const auto& col : c.columns) {
            headers << qs(col.header);
            groups.push_back(qs(col.group));
        }
        header->setGroups(groups);
        t->setHorizontalHeaderLabels(headers);
        const QFontMetrics fm = header->fontMetrics();
        for (size_t i = 0; i < c.columns.size(); ++i) {
            const auto& col = c.columns[i];
            const int headerWidth = fm.horizontalAdvance(headers[int(i)]);
            if (col.width > 0)
                t->setColumnWidth(int(i), std::max({24, col.width * charWidth(t) + kColumnPadding,
                                                    headerWidth + kColumnPadding + 6}));
            header->setSectionResizeMode(int(i), col.resizable ? QHeaderView::Interactive : QHeaderView::Fixed);
            if (!col.tip.empty()) t->horizontalHeaderItem(int(i))->setToolTip(qs(col.tip));
        }
        for (int first = 0; first < t->columnCount();) {
            const auto [from, last] = header->span(first);
            const QString& group = groups[size_t(from)];
            int spanWidth = 0;
            for (int k = from; k <= last; ++k) spanWidth += t->columnWidth(k);
            const int wanted = fm.horizontalAdvance(group) + kColumnPadding + 6;
            if (!group.isEmpty() && spanWidth < wanted)
                t->setColumnWidth(last, t->columnWidth(last) + wanted - spanWidth);
            first = last + 1;
        }
    }
};

// The widget of a tree: a QTreeWidget that knows the item of each row and
// wants to be as wide as its columns.
class TreeTable : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;
    std::vector<QTreeWidgetItem*> items;  // by row of the model
    std::vector<dh::ui::ListRow> rows;    // as built
    static constexpr int RowRole = Qt::UserRole + 10;
    QSize sizeHint() const override { return wideEnough(this, QTreeWidget::sizeHint()); }
    int rowOf(const QTreeWidgetItem* item) const { return item ? item->data(0, RowRole).toInt() : -1; }
};

bool sameRows(const std::vector<dh::ui::ListRow>& a, const std::vector<dh::ui::ListRow>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].cells != b[i].cells || a[i].icons != b[i].icons || !(a[i].colors == b[i].colors) ||
            a[i].level != b[i].level || a[i].node != b[i].node)
            return false;
    return true;
}

// A tree: the rows become items under the nearest row above of a smaller
// level; a collapsed node shows an expand box though it has no items under
// it yet. Expand and collapse boxes, the chosen row, double clicks and the
// right-click menu go to the window; its keys are the window's (window_view).
class TreeBuilder : public ControlBuilder {
    void make(WindowView& v, const Control& c, const WindowModel&) const override {
        auto* t = new TreeTable(&v);
        t->setSelectionBehavior(QAbstractItemView::SelectRows);
        t->setSelectionMode(QAbstractItemView::SingleSelection);
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->setExpandsOnDoubleClick(false);
        t->setItemDelegate(new RowDelegate(t));
        t->setContextMenuPolicy(Qt::CustomContextMenu);
        t->setColumnCount(std::max<int>(1, int(c.columns.size())));
        QStringList headers;
        bool anyHeader = false;
        for (const auto& col : c.columns) {
            headers << qs(col.header);
            anyHeader = anyHeader || !col.header.empty();
        }
        t->setHeaderLabels(headers);
        t->setHeaderHidden(!anyHeader);
        for (size_t i = 0; i < c.columns.size(); ++i)
            if (c.columns[i].width > 0)
                t->setColumnWidth(int(i), c.columns[i].width * charWidth(t) + kColumnPadding +
                                              (i == 0 ? 3 * t->indentation() : 0));
        v.attach(t, c);
        const int id = c.id;
        auto send = [&v, id](Input::Kind kind, int index) {
            if (v.updating() || index < 0) return;
            Input in;
            in.kind = kind;
            in.control = id;
            in.index = index;
            v.send(in);
        };
        QObject::connect(t, &QTreeWidget::currentItemChanged, &v, [t, send](QTreeWidgetItem* now, QTreeWidgetItem*) {
            send(Input::Row, t->rowOf(now));
        });
        QObject::connect(t, &QTreeWidget::itemDoubleClicked, &v,
                         [t, send](QTreeWidgetItem* item, int) { send(Input::DoubleClick, t->rowOf(item)); });
        QObject::connect(t, &QTreeWidget::itemExpanded, &v,
                         [t, send](QTreeWidgetItem* item) { send(Input::Expand, t->rowOf(item)); });
        QObject::connect(t, &QTreeWidget::itemCollapsed, &v,
                         [t, send](QTreeWidgetItem* item) { send(Input::Collapse, t->rowOf(item)); });
        QObject::connect(t, &QWidget::customContextMenuRequested, &v,
                         [&v, t, id](const QPoint& at) { ListBuilder::popup(v, t, id, at); });
        v.addWide(t, 1);
    }

    void show(WindowView&, QWidget* w, const Control& c, const Control*) const override {
        auto* t = static_cast<TreeTable*>(w);
        if (!sameRows(t->rows, c.rows)) build(t, c);
        // The boxes always show the model's states: a box the user clicked
        // that the window did not act on springs back.
        for (size_t r = 0; r < c.rows.size(); ++r)
            t->items[r]->setExpanded(c.rows[r].node == dh::ui::Node::Expanded);
        // The highlight bar has the chosen row's colours over its whole
        // width, the indentation and the box included.
        QPalette pal = QApplication::palette(t);
        if (c.selected >= 0 && c.selected < int(c.rows.size())) {
            const auto& colors = c.rows[size_t(c.selected)].colors;
            if (colors.selectedBack != dh::ui::kDefaultColor) pal.setColor(QPalette::Highlight, colorOf(colors.selectedBack));
            if (colors.selectedText != dh::ui::kDefaultColor)
                pal.setColor(QPalette::HighlightedText, colorOf(colors.selectedText));
        }
        t->setPalette(pal);
        if (c.selected >= 0 && c.selected < int(t->items.size())) {
            t->setCurrentItem(t->items[size_t(c.selected)]);
            t->scrollToItem(t->items[size_t(c.selected)]);
        } else {
            t->clearSelection();
        }
    }

    static void build(TreeTable* t, const Control& c) {
        t->clear();
        t->items.clear();
        const std::vector<int> iconColumns = iconColumnsOf(c);
        const bool colored = hasColoredColumns(c);
        std::vector<std::pair<int, QTreeWidgetItem*>> parents;  // level, item
        for (size_t r = 0; r < c.rows.size(); ++r) {
            const auto& row = c.rows[r];
            while (!parents.empty() && parents.back().first >= row.level) parents.pop_back();
            auto* item = parents.empty() ? new QTreeWidgetItem(t) : new QTreeWidgetItem(parents.back().second);
            item->setData(0, TreeTable::RowRole, int(r));
            item->setChildIndicatorPolicy(row.node == dh::ui::Node::Collapsed
                                              ? QTreeWidgetItem::ShowIndicator
                                              : QTreeWidgetItem::DontShowIndicatorWhenChildless);
            for (size_t k = 0; k < c.columns.size(); ++k) {
                const CellLook look = cellLook(c, r, k, iconColumns, colored);
                item->setText(int(k), look.text);
                item->setTextAlignment(int(k), look.align);
                item->setIcon(int(k), iconNamed(look.icon));
                for (const auto& [role, value] : look.data) item->setData(int(k), role, value);
            }
            t->items.push_back(item);
            parents.emplace_back(row.level, item);
        }
        t->rows = c.rows;
    }
};

}  // namespace

const ControlBuilder& listBuilder() {
    static const ListBuilder builder;
    return builder;
}

const ControlBuilder& treeBuilder() {
    static const TreeBuilder builder;
    return builder;
}

}  // namespace dh::gui
