// The application frame: a main window with a menu bar, a Window menu that
// tiles, cascades and lists the open windows, the record-navigation toolbar
// that acts on the active window, and an area in which the procedures'
// windows open as child windows. The host and the weighing-station programs
// describe their frame with plain data (FrameDescription) and get the same
// frame; the frame's position and size are kept in the INI manager under the
// description's section.
#pragma once
#include <QMainWindow>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/rt/ini.h"

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

namespace dh::gui {

// The actions every frame offers the same way.
enum class StandardAction { None, Exit, Tile, Cascade, ArrangeIcons, Cut, Copy, Paste, PrintSetup };

// One item of the menu bar or of a menu.
struct MenuItem {
    std::string caption;           // "&File", "Broj kopija"; & marks the access key
    std::function<void()> action;  // what choosing it does (a procedure start)
    StandardAction standard = StandardAction::None;
    std::vector<MenuItem> items;   // a menu when not empty
    bool separator = false;
    bool hidden = false;           // hidden until setItemVisible(id, true)
    std::string id;                // names the item for setItemVisible
    std::string shortcut;          // "Ctrl+P"; shown beside the caption

    static MenuItem separatorItem() {
        MenuItem m;
        m.separator = true;
        return m;
    }
    static MenuItem standardItem(std::string caption, StandardAction standard) {
        MenuItem m;
        m.caption = std::move(caption);
        m.standard = standard;
        return m;
    }
    static MenuItem actionItem(std::string caption, std::function<void()> action, std::string id = {}) {
        MenuItem m;
        m.caption = std::move(caption);
        m.action = std::move(action);
        m.id = std::move(id);
        return m;
    }
    static MenuItem menu(std::string caption, std::vector<MenuItem> items) {
        MenuItem m;
        m.caption = std::move(caption);
        m.items = std::move(items);
        return m;
    }
};

// The thirteen buttons of the record-navigation toolbar, in toolbar order.
enum class ToolbarButton {
    First, PriorPage, Prior, Locate, Next, NextPage, Last, Select, Insert, Change, Delete, History, Help
};
// The tip of each button ("Go to the First Page" ...), in toolbar order.
const std::vector<std::pair<ToolbarButton, std::string>>& toolbarButtons();

struct FrameDescription {
    std::string title;
    std::vector<MenuItem> menus;  // the menu bar; "&Window" is added when missing
    // Keys the frame alerts ("Ctrl+P") with what they do.
    std::vector<std::pair<std::string, std::function<void()>>> keys;
    bool toolbar = true;
    // Where the frame keeps its position and size (section name, "Main").
    dh::rt::IniManager* ini = nullptr;
    std::string geometrySection = "Main";
    // A toolbar button pressed while a child window is active: the frame
    // hands it on to whoever drives that window (the window renderer).
    std::function<void(QMdiSubWindow* active, ToolbarButton)> onToolbar;
    // Asked when the user closes the frame: false keeps it open (windows
    // still open are asked to close first).
    std::function<bool()> canClose;
};

class MainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit MainFrame(FrameDescription description, QWidget* parent = nullptr);

    QMdiArea* mdiArea() const { return mdi_; }
    QToolBar* navigationBar() const { return toolbar_; }
    // Shows or hides the menu item with that id; false when there is none.
    bool setItemVisible(const std::string& id, bool visible);
    // The action of a menu item by id (tests), nullptr when none.
    QAction* itemAction(const std::string& id) const;
    // Sets the onToolbar handler after construction (the renderer's).
    void setToolbarHandler(std::function<void(QMdiSubWindow*, ToolbarButton)> handler);

    // Restores the position and size kept in the INI manager (the default
    // placement when none is kept); called before the first show.
    void restoreGeometryFromIni();
    void saveGeometryToIni() const;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void buildMenu(QMenu* menu, const std::vector<MenuItem>& items);
    QAction* makeAction(const MenuItem& item, QObject* owner);
    void fillWindowMenu();

    FrameDescription d_;
    QMdiArea* mdi_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QMenu* windowMenu_ = nullptr;
    std::vector<QAction*> windowMenuFixed_;
    std::map<std::string, QAction*> byId_;
};

}  // namespace dh::gui
