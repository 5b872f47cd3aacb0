// Rich text: the notes, letters and declarations that the windows edit with
// the rich-text control and the reports print, kept in a text field as RTF
// markup.
//
// RichText is a small model of such a document: paragraphs (alignment,
// indents, tab stops, bullets or numbering) made of runs of text with one
// character format each (font name, size, character set, bold, italic,
// underline, text and highlight colour). readRtf() reads RTF markup into it
// and writeRtf() writes it back. The writer writes the subset the rich-text
// toolbar produces, compactly, since the fields are narrow:
//   {\rtf1\ansi\ansicpg1250\deff0{\fonttbl...}{\colortbl...}\pard...\par}
// Characters of windows-1250 in a Central European font are written as
// \'xx, every other non-ASCII character as \uN?, so the markup itself is
// plain ASCII and its length in characters is its length in bytes.
//
// The reader takes that and the markup other writers produce: font and
// colour tables, groups, \par, \tab, \line, \'xx in the code page of the
// run's font (or of \ansicpg), \uN with its replacement characters, list
// text of the old and new list forms; destinations it does not know
// ({\*\...}, pictures, headers, style sheets, ...) and unknown control
// words are skipped. Any input, however broken, reads without a crash in
// time proportional to its length. Text that does not start with "{\rtf"
// is taken as plain text, one paragraph per line.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dh::rt {

// A colour 0xRRGGBB, or kAutoColor (the text colour of the window or page;
// no highlight).
constexpr int32_t kAutoColor = -1;

// The character format of a run.
struct RichFormat {
    std::string font = "Arial";
    int halfPoints = 20;   // size in half points (20 = 10 pt)
    int charset = 238;     // the font's character set (238: Central European)
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int32_t color = kAutoColor;
    int32_t highlight = kAutoColor;
    bool operator==(const RichFormat&) const = default;
};

// Text with one format. The text is UTF-8; "\t" is a tab, "\n" a line break
// inside the paragraph.
struct RichRun {
    std::string text;
    RichFormat format;
    bool operator==(const RichRun&) const = default;
};

enum class RichAlign : uint8_t { Left, Center, Right, Justify };

// Bullets and numbering of a paragraph, in the order of the toolbar's
// "Bullets styles" list (1 bullets ... 6 upper Roman numbers).
enum class RichList : uint8_t { None, Bullet, Arabic, LowerLetter, UpperLetter, LowerRoman, UpperRoman };

// Indents and tab stops are in twips (1/1440 inch).
struct RichParagraph {
    RichAlign align = RichAlign::Left;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstIndent = 0;  // of the first line, from leftIndent (negative: a hanging indent)
    std::vector<int> tabs;
    RichList list = RichList::None;
    std::vector<RichRun> runs;
    bool operator==(const RichParagraph&) const = default;
};

struct RichText {
    std::vector<RichParagraph> paragraphs;
    bool operator==(const RichText&) const = default;
    // Adjacent runs of one format merged, empty runs dropped.
    void normalize();
    // True when the document holds no text but blanks, tabs and line breaks.
    bool blank() const;
};

// Reads RTF markup (or plain text, see above). Never throws for bad input.
RichText readRtf(std::string_view markup);
// Writes the document as RTF markup (ASCII).
std::string writeRtf(const RichText& doc);
// The markup when it holds at most maxChars characters; nullopt when it
// does not fit.
std::optional<std::string> writeRtfWithin(const RichText& doc, size_t maxChars);

// The text of a document for prints and searches: paragraphs joined by
// "\n", tabs and line breaks as "\t" and "\n", no list markers.
std::string plainText(const RichText& doc);
// The same of stored markup (plain text passes as it is).
std::string plainTextOfRtf(std::string_view markup);

// The marker of the n-th (1-based) paragraph of a list: "•", "3.", "c.",
// "C.", "iii.", "III."; "" for RichList::None.
std::string listMarker(RichList list, int n);

// Replaces every occurrence of `find` in the text of each paragraph by
// `replacement`, which takes the format of the run where the occurrence
// starts; matchCase false compares without regard to case (Serbian letters
// too). An empty `find` does nothing. Returns the number replaced.
int replaceAll(RichText& doc, std::string_view find, std::string_view replacement, bool matchCase);

// The character sets the toolbar's "Font charset" list offers: name and the
// RTF \fcharset number.
struct RichCharset {
    const char* name;
    int number;
};
const std::vector<RichCharset>& richCharsets();
// The colours of the toolbar's colour lists with their numbers (Black 1 ...
// White 16; Automatic 0 is kAutoColor).
struct RichColor {
    const char* name;
    int number;
    int32_t rgb;
};
const std::vector<RichColor>& richColors();
// The sizes of the toolbar's "Font size" list, in points.
const std::vector<int>& richFontSizes();

}  // namespace dh::rt
