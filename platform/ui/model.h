// The window model: plain data describing one open window (its caption, help
// topic, geometry and controls with their values and states), and the input
// a front end sends back. A window thread owns its model; it hands a copy to
// the front end each time it waits for input (frontend.h), so the front end
// never reads memory that the window thread is changing.
//
// Nothing here knows about the screen: the scripted driver of the tests and
// the Qt front end in gui/ read the same model and send the same input.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rt/ini.h"

namespace dh::ui {

// Requests a caller hands to the window it calls in GLOBALREQUEST, and the
// answers the window leaves in GLOBALRESPONSE.
enum Request : uint8_t {
    NoRequest = 0,
    InsertRecord = 1,
    ChangeRecord = 2,
    DeleteRecord = 3,
    SelectRecord = 4,
    ProcessRecord = 5,
    ViewRecord = 6,
};
enum Response : uint8_t {
    NoResponse = 0,
    RequestCompleted = 1,
    RequestCancelled = 2,
};

// Key codes: the virtual-key number of the key, plus the modifier bits.
// Ctrl+H is 0x200 + 'H' = 584.
namespace key {
constexpr int Shift = 0x100;
constexpr int Ctrl = 0x200;
constexpr int Alt = 0x400;
constexpr int Tab = 9;
constexpr int Enter = 13;
constexpr int Esc = 27;
constexpr int PageUp = 33;
constexpr int PageDown = 34;
constexpr int End = 35;
constexpr int Home = 36;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int Insert = 45;
constexpr int Delete = 46;
constexpr int KeypadPlus = 107;
constexpr int KeypadMinus = 109;
constexpr int F1 = 112;
constexpr int F2 = 113;
constexpr int F3 = 114;
constexpr int F5 = 116;
constexpr int F10 = 121;
constexpr int CtrlH = Ctrl + 'H';
constexpr int CtrlL = Ctrl + 'L';
constexpr int CtrlD = Ctrl + 'D';
constexpr int CtrlEnter = Ctrl + Enter;
constexpr int ShiftEnter = Shift + Enter;
// "Ctrl+H", "F5", "Shift+Enter" ... for messages and scripts.
std::string name(int code);
}  // namespace key

// Colours are RGB numbers as the windows use them: red 255, grey 8421504
// (128,128,128); -1 is the list's default colour.
constexpr long kDefaultColor = -1;
constexpr long kRed = 255;
constexpr long kGrey = 8421504;
constexpr long rgb(int r, int g, int b) { return r + g * 256L + b * 65536L; }

enum class ControlKind {
    Prompt,    // a label in front of an entry
    Entry,     // a typed value with a picture
    Text,      // multi-line text
    String,    // a display-only value
    Button,
    Check,     // ticked = the control's true value
    Option,    // an option group: value = the chosen radio's value
    DropList,  // a choice from rows (value = the chosen row's key)
    Combo,     // a drop list that also takes typed text
    Spin,
    List,      // rows and columns
    Tree,      // a list whose rows are nodes of a tree (ListRow::level, ListRow::node)
    Sheet,     // tabs: value = the index of the chosen tab (0-based)
    Image,     // a picture file
    Progress,  // a bar: value low..high
    Region,
    RichText,  // rich text kept as RTF markup (value), with its toolbar (tools)
};
std::string_view kindName(ControlKind k);

// One column of a list: heading (with an optional group heading over several
// columns), picture, width in characters, alignment 'L', 'C' or 'R',
// resizable, coloured per row, an icon column, a tool tip.
struct Column {
    std::string header;
    std::string group;
    std::string picture;
    int width = 0;
    char align = 'L';
    bool resizable = true;
    bool colored = false;
    bool icon = false;
    bool editable = false;  // edited in place
    std::string tip;
    // A tick column: each cell is "1" (ticked) or "0"; an edit in place
    // sends "1" or "0" back.
    bool check = false;
};

// The colours of a row: text, background, and the two of the highlight bar.
struct RowColors {
    long text = kDefaultColor;
    long back = kDefaultColor;
    long selectedText = kDefaultColor;
    long selectedBack = kDefaultColor;
    bool operator==(const RowColors&) const = default;
};

// The state of a tree row: a leaf has no children; a collapsed node has
// children that are not among the rows (the front end draws an expand box);
// an expanded node's children follow it directly.
enum class Node : uint8_t { Leaf, Collapsed, Expanded };

// One row of a list as shown: one text per column (pictures applied), the
// icon of each icon column ("" for none) and the colours. In a tree the rows
// are the visible nodes in display order: level is the node's depth (1 for
// a top node, a child one more than its parent), node its state.
struct ListRow {
    std::vector<std::string> cells;
    std::vector<std::string> icons;
    RowColors colors;
    int level = 0;
    Node node = Node::Leaf;
};

// An item of a list's right-click menu.
struct PopupItem {
    std::string text;
    bool enabled = true;
    bool hidden = false;
};

struct Control {
    int id = 0;  // 1, 2 ... in the order the window made them
    ControlKind kind = ControlKind::String;
    std::string text;   // caption of a button, check, prompt, tab sheet item
    std::string label;  // an entry's prompt text ("NALOG:"), for scripts
    std::string name;   // the bound field or variable ("NAL:DOKUMENT")
    std::string value;  // the value as shown (picture applied)
    std::string picture;
    int hotKey = 0;     // a button's key
    bool enabled = true;
    bool hidden = false;
    bool readOnly = false;
    bool isDefault = false;  // the default button
    bool skip = false;       // left out of the Tab chain (reached by mouse or its key)
    std::string tip;
    long textColor = kDefaultColor;
    long backColor = kDefaultColor;
    std::string note;  // a note shown beside the control while it has the focus
    // Option group, drop list, combo: the choices as shown; Sheet: the tabs.
    std::vector<std::string> choices;
    // List.
    std::vector<Column> columns;  // List and Tree
    std::vector<ListRow> rows;
    int selected = -1;  // 0-based row, -1 none
    std::vector<PopupItem> popup;
    std::string locator;  // the text typed into the list's locator
    // Progress.
    int low = 0;
    int high = 100;
    // The tab page that holds the control: the id of a Sheet control and the
    // 0-based index of its tab. sheet 0: the control belongs to the window
    // itself and shows whichever tab is chosen.
    int sheet = 0;
    int page = -1;
    // The line of controls that holds the control: controls with the same
    // non-zero row stand side by side in one line of their page or window,
    // in the window's order, the first one's prompt in the prompts' column.
    // 0: the control is laid out by its kind (an entry with its prompt on a
    // line of its own, a list across the window ...).
    int row = 0;
    // RichText: the toolbar's tools in the order they show (names of
    // richTools(); none: no toolbar). The toolbar works while the control
    // is enabled and not read-only. `high` is the most characters the
    // markup may have (0: no limit).
    std::vector<std::string> tools;
};

// A tool of the rich-text toolbar: the name a window and a script know it
// by, the icon file its button shows ("" for a drop list) and its tip. A
// front end performs the tools in its editor; what it keeps of them comes
// back to the window as the control's new markup.
struct RichTool {
    const char* name;
    const char* icon;
    const char* tip;
};
// Every tool, in the order of the toolbar: new, open, save, print, find,
// find and replace, cut, copy, paste, undo, redo, tab stops, paragraph
// indents, the four alignments, bullets, the bullet style, font name, size
// and character set, bold, italic, underline, font and highlight colour.
const std::vector<RichTool>& richTools();

// One open window.
struct WindowModel {
    int id = 0;          // unique in the process
    int thread = 0;      // the window thread's number
    int parent = 0;      // the window that called it in the same thread (0: none)
    std::string procedure;
    std::string caption;
    std::string helpTopic;
    std::vector<std::string> status;  // zones of the status bar
    rt::WindowGeometry geometry;
    bool busy = false;   // a close asked for now is refused
    bool progress = false;  // a progress window: the front end polls it
    // A progress window: when its work started (steady clock, milliseconds
    // since its epoch). The elapsed time in status zone 0 counts from it, so
    // a front end may advance it while the work is busy in one long step.
    int64_t startedMs = 0;
    int focus = 0;       // id of the control with the focus
    // Counts the times the window itself moved the focus (a selected field,
    // Enter as Tab, a page change): a front end moves its focus when this
    // changes, never because focus lags behind what the user already did.
    int focusMoves = 0;
    std::vector<Control> controls;
    // Frame toolbar buttons this window accepts (bits of ToolbarAction).
    unsigned toolbar = 0;

    const Control* find(int id) const;
    // The control a script names: a bound name ("NAL:DOKUMENT"), a text or
    // label, with or without its '&' ("&OK", "OK", "NALOG:"). Visible
    // controls on the shown tab pages first. nullptr when none.
    const Control* find(std::string_view name) const;
    // True when the control's tab page is in sight: it is on no page, or on
    // the chosen tab of its sheet and that sheet is itself in sight and not
    // hidden (pages of pages are followed up). A control on another tab
    // cannot be reached by the user.
    bool onShownPage(const Control& c) const;
    // A readable dump (caption, then one line per control, rows of lists).
    std::string describe() const;
};

// Actions of the frame's toolbar, routed to the active window.
enum ToolbarAction : unsigned {
    TbInsert = 1,
    TbChange = 2,
    TbDelete = 4,
    TbSelect = 8,
    TbFirst = 16,
    TbPrevious = 32,
    TbNext = 64,
    TbLast = 128,
    TbPageUp = 256,
    TbPageDown = 512,
    TbHelp = 1024,
};

// What the front end sends to a window: what the user did.
struct Input {
    enum Kind {
        Value,        // control got text (typed and left, ticked, chosen: the text or index as text)
        Press,        // a button
        Focus,        // control got the focus
        Key,          // key pressed in control (0: the window)
        Row,          // list row index chosen
        DoubleClick,  // list row index double-clicked
        Tab,          // sheet: index of the tab chosen
        Header,       // list: column index clicked (-1 resets the header sort)
        Locator,      // list: locator text typed
        Popup,        // list: popup item chosen (text); text2 carries a name where one is asked
        Toolbar,      // frame toolbar action (index = ToolbarAction)
        Columns,      // list: column widths changed (text "w1,w2,...")
        Edit,         // list: a cell edited in place (index: the row, keyCode: the column, text: the new text)
        Geometry,     // the window was moved or resized
        Close,        // the close box (or Esc)
        Cancel,       // a progress window's Cancel
        User,         // an event of the program's own (index = code)
        Timer,        // the window's timer ran out (a front end may send it instead of answering nothing)
        Expand,       // tree: the expand box of row index clicked
        Collapse,     // tree: the collapse box of row index clicked
        Activate,     // the window became the active one again (the user came back to it)
    };
    Kind kind = Value;
    int control = 0;
    std::string text;
    std::string text2;
    int index = -1;
    int keyCode = 0;
    rt::WindowGeometry geometry;
};

}  // namespace dh::ui
