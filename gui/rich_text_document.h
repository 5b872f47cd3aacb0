// The platform's rich text (platform/rt/rich_text.h) in a QTextDocument and
// back, for the rich-text editor: Qt reads and writes no RTF, so the editor
// holds a QTextDocument and the window gets RTF markup written by the
// platform's writer.
//
// A paragraph is a block (alignment, left/right margin, first-line indent,
// tab stops; a run of paragraphs with one list kind is one QTextList), a run
// is a fragment with its character format (font family and point size,
// bold, italic, underline, foreground and background colour; the character
// set is kept in a property of the format). Indents and tab stops are
// converted at 96 pixels an inch (15 twips a pixel); a line break inside a
// paragraph is Qt's line separator. Used in the main thread only.
#pragma once
#include "platform/rt/rich_text.h"

class QTextDocument;
class QTextCharFormat;

namespace dh::gui {

// The property of a character format that holds the run's RTF character set.
constexpr int kCharsetProperty = 0x100000 + 1;

// Replaces the document's content with the rich text.
void fillDocument(QTextDocument& doc, const dh::rt::RichText& text);
// The document as rich text; a document whose only paragraph is empty is
// the empty document.
dh::rt::RichText documentText(const QTextDocument& doc);
// The character format of a run, and a run's format read from one (the
// document's default font where the format sets none).
QTextCharFormat charFormatOf(const dh::rt::RichFormat& f);
dh::rt::RichFormat richFormatOf(const QTextCharFormat& f, const QTextDocument& doc);

}  // namespace dh::gui
