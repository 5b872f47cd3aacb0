// One builder per kind of control: how the kind becomes widgets in a window
// view, how it shows the control's value, and which typed text it holds
// that the window has not been given yet. A new kind of control is one new
// builder and one line in builderOf().
//
// The view applies what every kind shares (enabled, hidden, colours) before
// it asks the builder to show the rest.
#pragma once
#include <QColor>
#include <QString>

#include <optional>
#include <string>

#include "platform/ui/model.h"

class QWidget;

namespace dh::gui {

class WindowView;

class ControlBuilder {
public:
    virtual ~ControlBuilder() = default;
    // Makes the control's widget, attaches it to the view and places it.
    virtual void make(WindowView& view, const dh::ui::Control& c, const dh::ui::WindowModel& m) const = 0;
    // Shows the control's value and kind-specific state; before is the
    // control as the view showed it last (nullptr the first time).
    virtual void show(WindowView& view, QWidget* w, const dh::ui::Control& c, const dh::ui::Control* before) const = 0;
    // The text the user typed into the widget that differs from what the
    // window shows (nullopt: none, or a kind that takes no typing).
    virtual std::optional<std::string> pending(QWidget* w, const dh::ui::Control& shown) const {
        return std::nullopt;
    }
    // True when an entry's prompt stands in front of this kind in its row.
    virtual bool takesPrompt() const { return false; }
};

// The builder of a kind of control.
const ControlBuilder& builderOf(dh::ui::ControlKind kind);

// Shared by the builders.
QString qs(const std::string& s);
std::string withoutTrailingBlanks(std::string s);
// The model's colour number (red + 256 green + 65536 blue) as a colour.
QColor colorOf(long rgb);

}  // namespace dh::gui
