// Fonts of the reports and a Qt-free measure of text, used by the layout to
// size and wrap text. The Windows fonts that the layouts name are mapped to
// installed faces with the same metrics: "Arial", "MS Sans Serif",
// "Microsoft Sans Serif" and any unknown name to Liberation Sans, "Times New
// Roman" to Liberation Serif, "Courier New" to Liberation Mono and "Arial
// Narrow" to Liberation Sans Narrow. Widths come from tables of the advance
// widths of every windows-1250 character in those faces (font_metrics_data,
// generated from the font files), so a measure is exact for the face
// (without kerning) and the same on every machine. A character outside the
// tables measures as the face's "n".
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/model.h"

namespace dh::report {

enum class FontFamily { Sans, Serif, Mono, Narrow };

FontFamily familyOf(std::string_view windowsName);
// Name of the installed family: "Liberation Sans", "Liberation Serif", ...
std::string familyName(FontFamily f);

// Width of one line of text (UTF-8) in mm.
double textWidth(std::string_view text, const Font& font);
// Height of one line (ascent + descent) and the ascent alone, in mm.
double lineHeight(const Font& font);
double ascent(const Font& font);

// Breaks text into lines no wider than `width` mm: at line breaks in the text
// ("\n", "\r\n"), otherwise after the last blank that fits; a word wider than
// the whole line is cut between characters. Trailing blanks of each line are
// dropped. An empty text gives no lines.
std::vector<std::string> wrapText(std::string_view text, const Font& font, double width);

}  // namespace dh::report
