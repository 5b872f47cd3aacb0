// The application frame. See frame.h.
#include "gui/frame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QToolBar>

namespace dh::gui {

const std::vector<std::pair<ToolbarButton, std::string>>& toolbarButtons() {
    static const std::vector<std::pair<ToolbarButton, std::string>> b{
        {ToolbarButton::First, "Go to the First Page"},    {ToolbarButton::PriorPage, "Go to the Prior Page"},
        {ToolbarButton::Prior, "Go to the Prior Record"},  {ToolbarButton::Locate, "Locate record"},
        {ToolbarButton::Next, "Go to the Next Record"},    {ToolbarButton::NextPage, "Go to the Next Page"},
        {ToolbarButton::Last, "Go to the Last Page"},      {ToolbarButton::Select, "Select This Record"},
        {ToolbarButton::Insert, "Insert a New Record"},    {ToolbarButton::Change, "Edit This Record"},
        {ToolbarButton::Delete, "Delete This Record"},     {ToolbarButton::History, "Previous value"},
        {ToolbarButton::Help, "Get Help"}};
    return b;
}

namespace {

QStyle::StandardPixmap toolbarIcon(ToolbarButton b) {
    switch (b) {
    case ToolbarButton::First: return QStyle::SP_MediaSkipBackward;
    case ToolbarButton::PriorPage: return QStyle::SP_MediaSeekBackward;
    case ToolbarButton::Prior: return QStyle::SP_ArrowUp;
    case ToolbarButton::Locate: return QStyle::SP_FileDialogContentsView;
    case ToolbarButton::Next: return QStyle::SP_ArrowDown;
    case ToolbarButton::NextPage: return QStyle::SP_MediaSeekForward;
    case ToolbarButton::Last: return QStyle::SP_MediaSkipForward;
    case ToolbarButton::Select: return QStyle::SP_DialogApplyButton;
    case ToolbarButton::Insert: return QStyle::SP_FileIcon;
    case ToolbarButton::Change: return QStyle::SP_FileDialogDetailedView;
    case ToolbarButton::Delete: return QStyle::SP_TrashIcon;
    case ToolbarButton::History: return QStyle::SP_BrowserReload;
    case ToolbarButton::Help: return QStyle::SP_DialogHelpButton;
    }
    return QStyle::SP_CustomBase;
}

// Cut, copy or paste in the widget that has the focus, when it can.
void editAction(const char* slot) {
    if (QWidget* w = QApplication::focusWidget()) QMetaObject::invokeMethod(w, slot);
}

bool hasWindowMenu(const std::vector<MenuItem>& menus) {
    for (const auto& m : menus)
        for (const auto& i : m.items)
            if (i.standard == StandardAction::Tile || i.standard == StandardAction::Cascade) return true;
    return false;
}

}  // namespace

MainFrame::MainFrame(FrameDescription description, QWidget* parent) : QMainWindow(parent), d_(std::move(description)) {
    setWindowTitle(QString::fromStdString(d_.title));
    setObjectName("frame");
    mdi_ = new QMdiArea(this);
    mdi_->setObjectName("windows");
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdi_);

    if (!hasWindowMenu(d_.menus)) {
        d_.menus.push_back(MenuItem::menu("&Window", {MenuItem::standardItem("T&ile", StandardAction::Tile),
                                                      MenuItem::standardItem("&Cascade", StandardAction::Cascade),
                                                      MenuItem::standardItem("&Arrange Icons", StandardAction::ArrangeIcons)}));
    }
    for (const auto& top : d_.menus) {
        if (top.items.empty()) {
            // An item straight on the menu bar acts when chosen.
            menuBar()->addAction(makeAction(top, menuBar()));
            continue;
        }
        QMenu* menu = menuBar()->addMenu(QString::fromStdString(top.caption));
        if (!top.id.empty()) byId_[top.id] = menu->menuAction();
        buildMenu(menu, top.items);
        bool isWindow = false;
        for (const auto& i : top.items)
            if (i.standard == StandardAction::Tile) isWindow = true;
        if (isWindow) {
            windowMenu_ = menu;
            const auto fixed = menu->actions();
            windowMenuFixed_.assign(fixed.begin(), fixed.end());
            connect(menu, &QMenu::aboutToShow, this, &MainFrame::fillWindowMenu);
        }
    }

    if (d_.toolbar) {
        toolbar_ = addToolBar("Navigation");
        toolbar_->setObjectName("navigation");
        toolbar_->setMovable(false);
        for (const auto& [button, tip] : toolbarButtons()) {
            QAction* a = toolbar_->addAction(style()->standardIcon(toolbarIcon(button)), QString::fromStdString(tip));
            a->setToolTip(QString::fromStdString(tip));
            a->setObjectName(QString("toolbar%1").arg(static_cast<int>(button)));
            connect(a, &QAction::triggered, this, [this, b = button] {
                if (!d_.onToolbar) return;
                if (QMdiSubWindow* active = mdi_->activeSubWindow()) d_.onToolbar(active, b);
            });
        }
    }
    for (const auto& [key, action] : d_.keys) {
        auto* sc = new QShortcut(QKeySequence(QString::fromStdString(key)), this);
        sc->setContext(Qt::WindowShortcut);
        connect(sc, &QShortcut::activated, this, [action = action] { action(); });
    }
}

void MainFrame::buildMenu(QMenu* menu, const std::vector<MenuItem>& items) {
    for (const auto& item : items) {
        if (item.separator) {
            menu->addSeparator();
            continue;
        }
        if (!item.items.empty()) {
            QMenu* sub = menu->addMenu(QString::fromStdString(item.caption));
            if (!item.id.empty()) byId_[item.id] = sub->menuAction();
            sub->menuAction()->setVisible(!item.hidden);
            buildMenu(sub, item.items);
            continue;
        }
        menu->addAction(makeAction(item, menu));
    }
}

QAction* MainFrame::makeAction(const MenuItem& item, QObject* owner) {
    auto* a = new QAction(QString::fromStdString(item.caption), owner);
    if (!item.shortcut.empty()) a->setShortcut(QKeySequence(QString::fromStdString(item.shortcut)));
    a->setVisible(!item.hidden);
    if (!item.id.empty()) {
        byId_[item.id] = a;
        a->setObjectName(QString::fromStdString(item.id));
    }
    switch (item.standard) {
    case StandardAction::Exit: connect(a, &QAction::triggered, this, &QWidget::close); break;
    case StandardAction::Tile: connect(a, &QAction::triggered, this, [this] { mdi_->tileSubWindows(); }); break;
    case StandardAction::Cascade: connect(a, &QAction::triggered, this, [this] { mdi_->cascadeSubWindows(); }); break;
    case StandardAction::ArrangeIcons:
        connect(a, &QAction::triggered, this, [this] {
            for (QMdiSubWindow* w : mdi_->subWindowList())
                if (w->isMinimized()) w->showMinimized();
            mdi_->tileSubWindows();
        });
        break;
    case StandardAction::Cut: connect(a, &QAction::triggered, this, [] { editAction("cut"); }); break;
    case StandardAction::Copy: connect(a, &QAction::triggered, this, [] { editAction("copy"); }); break;
    case StandardAction::Paste: connect(a, &QAction::triggered, this, [] { editAction("paste"); }); break;
    case StandardAction::PrintSetup:
        connect(a, &QAction::triggered, this, [this] {
            static QPrinter printer;
            QPageSetupDialog dlg(&printer, this);
            dlg.exec();
        });
        break;
    case StandardAction::None:
        if (item.action) connect(a, &QAction::triggered, this, [f = item.action] { f(); });
        break;
    }
    return a;
}

void MainFrame::fillWindowMenu() {
    if (!windowMenu_) return;
    for (QAction* a : windowMenu_->actions())
        if (std::find(windowMenuFixed_.begin(), windowMenuFixed_.end(), a) == windowMenuFixed_.end()) {
            windowMenu_->removeAction(a);
            a->deleteLater();
        }
    const auto windows = mdi_->subWindowList();
    if (windows.isEmpty()) return;
    windowMenu_->addSeparator();
    int n = 0;
    for (QMdiSubWindow* w : windows) {
        ++n;
        QAction* a = windowMenu_->addAction(QString("&%1 %2").arg(n).arg(w->windowTitle()));
        a->setCheckable(true);
        a->setChecked(w == mdi_->activeSubWindow());
        connect(a, &QAction::triggered, this, [this, w] { mdi_->setActiveSubWindow(w); });
    }
}

bool MainFrame::setItemVisible(const std::string& id, bool visible) {
    auto it = byId_.find(id);
    if (it == byId_.end()) return false;
    it->second->setVisible(visible);
    return true;
}

QAction* MainFrame::itemAction(const std::string& id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

void MainFrame::setToolbarHandler(std::function<void(QMdiSubWindow*, ToolbarButton)> handler) {
    d_.onToolbar = std::move(handler);
}

void MainFrame::restoreGeometryFromIni() {
    if (d_.ini) {
        if (auto g = d_.ini->FetchWindow(d_.geometrySection); g && g->width > 0 && g->height > 0) {
            setGeometry(g->x, g->y, g->width, g->height);
            if (g->maximised) setWindowState(windowState() | Qt::WindowMaximized);
            return;
        }
    }
    resize(1024, 720);
}

void MainFrame::saveGeometryToIni() const {
    if (!d_.ini || !d_.ini->IsInitialised()) return;
    const QRect r = isMaximized() ? normalGeometry() : geometry();
    try {
        d_.ini->UpdateWindow(d_.geometrySection, {r.x(), r.y(), r.width(), r.height(), isMaximized()});
    } catch (const std::exception&) {
        // A settings file that cannot be written loses the position only.
    }
}

void MainFrame::closeEvent(QCloseEvent* e) {
    if (d_.canClose && !d_.canClose()) {
        e->ignore();
        return;
    }
    saveGeometryToIni();
    QMainWindow::closeEvent(e);
}

}  // namespace dh::gui
