// The window model's helpers: key names, finding a control by the name a
// script uses, and the readable dump that failures show.
#include "platform/ui/model.h"

#include <algorithm>
#include <cstdlib>

#include "platform/rt/rich_text.h"
#include "platform/rt/text.h"

namespace dh::ui {

namespace key {
std::string name(int code) {
    std::string s;
    if (code & Ctrl) s += "Ctrl+";
    if (code & Alt) s += "Alt+";
    if (code & Shift) s += "Shift+";
    int k = code & 0xFF;
    switch (k) {
    case Tab: return s + "Tab";
    case Enter: return s + "Enter";
    case Esc: return s + "Esc";
    case PageUp: return s + "PgUp";
    case PageDown: return s + "PgDn";
    case End: return s + "End";
    case Home: return s + "Home";
    case Up: return s + "Up";
    case Down: return s + "Down";
    case Left: return s + "Left";
    case Right: return s + "Right";
    case Insert: return s + "Insert";
    case Delete: return s + "Delete";
    case KeypadPlus: return s + "Keypad+";
    case KeypadMinus: return s + "Keypad-";
    default: break;
    }
    if (k >= F1 && k <= F1 + 11) return s + "F" + std::to_string(k - F1 + 1);
    if ((k >= 'A' && k <= 'Z') || (k >= '0' && k <= '9')) return s + static_cast<char>(k);
    return s + "#" + std::to_string(k);
}
}  // namespace key

const std::vector<RichTool>& richTools() {
    static const std::vector<RichTool> tools{
        {"RTFTOOLNEW", "New.ico", "New"},
        {"RTFTOOLOPEN", "Open.ico", "Open"},
        {"RTFTOOLSAVE", "Save.ico", "Save"},
        {"RTFTOOLPRINT", "Print.ico", "Print"},
        {"RTFTOOLFIND", "RFind.ico", "Find"},
        {"RTFTOOLFINDANDREPLACE", "RReplace.ico", "Find and Replace"},
        {"RTFTOOLCUT", "cut.ico", "Cut"},
        {"RTFTOOLCOPY", "Copy.ico", "Copy"},
        {"RTFTOOLPASTE", "Paste.ico", "Paste"},
        {"RTFTOOLUNDO", "undo.ico", "Undo"},
        {"RTFTOOLREDO", "redo.ico", "Redo"},
        {"RTFTOOLTABS", "tabstop.ico", "Tab stops"},
        {"RTFTOOLPARA", "para.ico", "Paragraph indents"},
        {"RTFTOOLLEFT", "JUSTLFT.ICO", "Left Alignment"},
        {"RTFTOOLCENTER", "JUSTCTR.ICO", "Center Alignment"},
        {"RTFTOOLRIGHT", "JUSTRT.ICO", "Right Alignment"},
        {"RTFTOOLJUSTIFY", "JUSTJUST.ICO", "Justify Alignment"},
        {"RTFTOOLBULLETS", "BULLETS.ICO", "Bullets and numbering"},
        {"RTFTOOLBULLETSTYLE", "", "Bullets styles"},
        {"RTFTOOLFONTNAME", "", "Font name"},
        {"RTFTOOLFONTSIZE", "", "Font size"},
        {"RTFTOOLFONTSCRIPT", "", "Font charset"},
        {"RTFTOOLBOLD", "bold.ico", "Bold"},
        {"RTFTOOLITALIC", "italic.ico", "Italic"},
        {"RTFTOOLUNDERLINE", "undrline.ico", "Underline"},
        {"RTFTOOLFONTCOLOR", "", "Font color"},
        {"RTFTOOLFONTBKCOLOR", "", "Highlight"},
    };
    return tools;
}

std::string_view kindName(ControlKind k) {
    switch (k) {
    case ControlKind::Prompt: return "prompt";
    case ControlKind::Entry: return "entry";
    case ControlKind::Text: return "text";
    case ControlKind::String: return "string";
    case ControlKind::Button: return "button";
    case ControlKind::Check: return "check";
    case ControlKind::Option: return "option";
    case ControlKind::DropList: return "drop list";
    case ControlKind::Combo: return "combo";
    case ControlKind::Spin: return "spin";
    case ControlKind::List: return "list";
    case ControlKind::Tree: return "tree";
    case ControlKind::Sheet: return "sheet";
    case ControlKind::Image: return "image";
    case ControlKind::Progress: return "progress";
    case ControlKind::Region: return "region";
    case ControlKind::RichText: return "rich text";
    }
    return "?";
}

namespace {

std::string withoutAmp(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '&') {
            if (i + 1 < s.size() && s[i + 1] == '&') out += s[++i];
            continue;
        }
        out += s[i];
    }
    return out;
}

std::string trimmed(std::string_view s) {
    size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(' ');
    return std::string(s.substr(b, e - b + 1));
}

bool same(std::string_view a, std::string_view b) {
    return rt::upper(trimmed(a)) == rt::upper(trimmed(b));
}

}  // namespace

const Control* WindowModel::find(int cid) const {
    for (const Control& c : controls)
        if (c.id == cid) return &c;
    return nullptr;
}

const Control* WindowModel::find(std::string_view n) const {
    auto match = [&](const Control& c) {
        if (!c.name.empty() && same(c.name, n)) return true;
        if (c.kind == ControlKind::Prompt) return false;
        if (!c.text.empty() && (c.text == n || same(withoutAmp(c.text), withoutAmp(n)))) return true;
        if (!c.label.empty() && (same(c.label, n) || same(withoutAmp(c.label), withoutAmp(n)))) return true;
        return false;
    };
    // A caption written exactly as given wins over one that differs only by
    // its "&" ("VI&RMAN" beside "&VIRMAN").
    for (const Control& c : controls)
        if (!c.hidden && c.kind != ControlKind::Prompt && !c.text.empty() && c.text == n) return &c;
    for (const Control& c : controls)
        if (!c.hidden && onShownPage(c) && match(c)) return &c;
    for (const Control& c : controls)
        if (!c.hidden && match(c)) return &c;
    for (const Control& c : controls)
        if (match(c)) return &c;
    return nullptr;
}

bool WindowModel::onShownPage(const Control& c) const {
    const Control* at = &c;
    // Each step goes to the sheet holding the page; the count guards a
    // sheet placed (wrongly) on a page of itself.
    for (size_t steps = 0; at->sheet != 0 && steps <= controls.size(); ++steps) {
        const Control* sheet = find(at->sheet);
        if (!sheet || sheet->kind != ControlKind::Sheet) return true;
        if (sheet->hidden || std::atoi(sheet->value.c_str()) != at->page) return false;
        at = sheet;
    }
    return true;
}

std::string WindowModel::describe() const {
    std::string s = "window " + procedure + " \"" + caption + "\"";
    for (const std::string& z : status) s += " [" + z + "]";
    s += "\n";
    for (const Control& c : controls) {
        s += "  #" + std::to_string(c.id) + " " + std::string(kindName(c.kind));
        if (!c.text.empty()) s += " \"" + c.text + "\"";
        if (!c.label.empty()) s += " label \"" + c.label + "\"";
        if (!c.name.empty()) s += " " + c.name;
        if (c.kind == ControlKind::RichText)
            s += " = \"" + rt::plainTextOfRtf(c.value) + "\"";  // the text, not its markup
        else if (c.kind != ControlKind::Button && c.kind != ControlKind::Prompt && c.kind != ControlKind::List &&
                 c.kind != ControlKind::Tree)
            s += " = \"" + c.value + "\"";
        if (!c.enabled) s += " disabled";
        if (c.hidden) s += " hidden";
        if (c.readOnly) s += " read-only";
        if (c.sheet) s += " on page " + std::to_string(c.page) + " of #" + std::to_string(c.sheet);
        if (c.row) s += " in row " + std::to_string(c.row);
        if (c.id == focus) s += " (focus)";
        s += "\n";
        if (c.kind == ControlKind::List || c.kind == ControlKind::Tree) {
            for (size_t r = 0; r < c.rows.size(); ++r) {
                const ListRow& row = c.rows[r];
                s += std::string(static_cast<int>(r) == c.selected ? "   >" : "    ");
                if (c.kind == ControlKind::Tree)
                    s += std::string(static_cast<size_t>(2 * std::max(0, row.level - 1)), ' ') +
                         (row.node == Node::Collapsed ? " [+]" : row.node == Node::Expanded ? " [-]" : "    ");
                for (const std::string& cell : c.rows[r].cells) s += " | " + cell;
                if (c.rows[r].colors.text != kDefaultColor) s += "  (colour " + std::to_string(c.rows[r].colors.text) + ")";
                s += "\n";
            }
        }
    }
    return s;
}

}  // namespace dh::ui
