// Rich text laid out on a page: the report's rich-text control
// (model.h, richText()) turns its document into lines of text items here.
//
// Each paragraph starts on a new line at its left indent plus its
// first-line indent; a list paragraph gets its marker ("•", "2.", "b.",
// "iv." ...) there, numbered through a run of paragraphs of one list kind,
// and its text starts at the left indent (or after the marker when that is
// further right). Lines break after the last blank that fits, a word wider
// than the line between characters, and at a line break of the text. A tab
// goes to the paragraph's next tab stop (from the box's left edge), else to
// the next multiple of 12.7 mm. A line takes the height of its tallest
// font, and the runs of a line stand on one baseline. Alignment places each
// line in the room between the indents; both edges spreads the words of
// every line but a paragraph's last (and lines ended by a break). A
// highlighted run gets a filled box behind its text.
#pragma once
#include <vector>

#include "platform/report/page.h"
#include "platform/rt/rich_text.h"

namespace dh::report {

struct RichLayout {
    std::vector<Item> items;  // positions relative to the band
    double height = 0;        // from y to the bottom of the last line
};

// Lays the document out in a box `width` mm wide whose top-left corner is
// (x, y) in the band.
RichLayout layRichText(const rt::RichText& doc, double x, double y, double width);

// The report font of a run's format (Windows names map as fonts.h says;
// the automatic colour prints black).
Font fontOf(const rt::RichFormat& f);

}  // namespace dh::report
