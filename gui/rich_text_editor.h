// The editor of a rich-text control: a QTextEdit under the control's
// toolbar. The toolbar's tools work on the editor itself (files, print,
// find and replace, clipboard, undo, paragraph and character formats); the
// window gets the document as RTF markup written by the platform's writer
// when the user leaves the editor with a change (see control_builders.h,
// pending()). The editor has no context menu of its own. A status line
// under the text counts the characters of the markup against the field's
// width, in red when the text would not fit.
//
// Each tool's widget is named after its tool ("RTFTOOLBOLD"); drop lists
// are QComboBoxes (font name a QFontComboBox), the rest tool buttons that
// take no focus, so that the text keeps the cursor while a tool is used.
// Used in the main thread only.
#pragma once
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QFontComboBox;
class QLabel;
class QTextCharFormat;
class QTextEdit;
class QToolButton;

namespace dh::gui {

class RichTextEditor : public QWidget {
public:
    RichTextEditor(const std::vector<std::string>& tools, QWidget* parent = nullptr);

    QTextEdit* edit() const { return edit_; }
    // The tool's widget, nullptr when the toolbar has no such tool.
    QWidget* tool(const std::string& name) const;
    // Shows the markup ("" for an empty document) unless the editor already
    // holds it; the document then counts as unchanged.
    void showMarkup(const std::string& markup);
    // The document's markup when the user changed it since it was shown and
    // it differs from `shown`; nullopt otherwise.
    std::optional<std::string> changedMarkup(const std::string& shown);
    // Read-only text and a disabled toolbar, or editable.
    void setEditable(bool on);
    // The most characters of markup the field holds (0: no limit).
    void setLimit(int maxChars);

private:
    void addTool(const std::string& name);
    void changeFormat(const std::function<void(QTextCharFormat&)>& change);
    void showFormat();
    void countMarkup();
    void toggleList();
    void findText();
    void replaceText();
    void openFile();
    void saveFile();
    void printDocument();
    void editTabs();
    void editIndents();

    QTextEdit* edit_ = nullptr;
    QWidget* bar_ = nullptr;
    QLabel* count_ = nullptr;
    std::vector<std::pair<std::string, QWidget*>> tools_;
    QToolButton *bold_ = nullptr, *italic_ = nullptr, *underline_ = nullptr;
    QToolButton *left_ = nullptr, *center_ = nullptr, *right_ = nullptr, *justify_ = nullptr;
    QComboBox *bulletStyle_ = nullptr, *size_ = nullptr, *script_ = nullptr;
    QComboBox *color_ = nullptr, *highlight_ = nullptr;
    QFontComboBox* font_ = nullptr;
    std::string markup_;  // what the document holds, as last shown or taken
    int limit_ = 0;
    bool showing_ = false;
};

}  // namespace dh::gui
