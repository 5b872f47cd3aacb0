// Text functions of the runtime. All text is UTF-8 in memory; every width and
// position counts characters (code points), never bytes. Positions are 1-based
// as the runtime's own functions are.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace dh::rt {

// Number of characters in s.
size_t len(std::string_view s);
// s without trailing blanks (CLIP).
std::string clip(std::string_view s);
// s without leading and trailing blanks.
std::string trim(std::string_view s);
// Characters start..start+count-1 of s (SUB); start < 1 or past the end yields "".
std::string sub(std::string_view s, long start, long count);
// Upper and lower case by the system's one case rule (text.cpp): Latin
// letters with Serbian č ć š ž đ and the digraph letters dž lj nj, and the
// Cyrillic alphabet with ђ ј љ њ ћ џ.
std::string upper(std::string_view s);
std::string lower(std::string_view s);
// Left-aligned, right-aligned or centred in a field of width characters,
// cut to width when longer (the first width characters stay). Aligning
// moves the text itself: left drops leading blanks, right drops trailing
// blanks, center drops both, before padding. For plain padding use fixedText.
std::string left(std::string_view s, size_t width);
std::string right(std::string_view s, size_t width);
std::string center(std::string_view s, size_t width);
// n copies of the character c (ALL).
std::string all(std::string_view c, size_t n);
// Position (1-based) of needle in s from start, 0 when absent (INSTRING with step 1).
size_t instring(std::string_view needle, std::string_view s, size_t start = 1);
// INSTRING with a step: needle is looked for only at positions start,
// start+step, start+2*step ... (a step equal to the needle's length looks
// for it in whole chunks). Gives the 1-based position found, 0 when absent.
size_t instringStep(std::string_view needle, std::string_view s, size_t step, size_t start = 1);
// Case-insensitive "contains" (Serbian letters folded).
bool containsNoCase(std::string_view s, std::string_view needle);
// Compare by the code points of the lower-case fold, trailing blanks
// counting: <0, 0, >0. This is the order of case-insensitive columns on both
// engines (the embedded engine's collation calls it).
int compareFolded(std::string_view a, std::string_view b);
// As compareFolded, trailing blanks ignored: how keys and expressions
// compare case-insensitive texts.
int compareNoCase(std::string_view a, std::string_view b);
// v as a decimal number zero-padded to width digits ("7", 5 -> "00007").
std::string zeroPad(long long v, size_t width);

// A fixed text n: exactly n characters, blank-padded, cut at n.
std::string fixedText(std::string_view s, size_t n);
// A text n: at most n-1 characters, cut silently.
std::string cText(std::string_view s, size_t n);

// The code points of UTF-8 text; a byte that starts no well-formed sequence
// is one U+FFFD.
std::u32string codePoints(std::string_view utf8);
// Appends a code point as UTF-8.
void appendUtf8(std::string& out, char32_t cp);

// windows-1250 <-> UTF-8. toCp1250 throws EncodingError for a character that
// windows-1250 cannot hold unless a replacement character is given.
struct EncodingError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
std::string toCp1250(std::string_view utf8);
std::string toCp1250(std::string_view utf8, char replacement);
// Every byte converts; the five bytes windows-1250 leaves undefined (0x81,
// 0x83, 0x88, 0x90, 0x98) become the C1 control characters U+0081 ... of the
// same value, which toCp1250 turns back into those bytes.
std::string fromCp1250(std::string_view bytes);
// True when every character of utf8 exists in windows-1250.
bool fitsCp1250(std::string_view utf8);

}  // namespace dh::rt
