// Text functions of the runtime over UTF-8 text, counting characters (code
// points), and the windows-1250 conversion used at file boundaries.
#include "platform/rt/text.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

namespace dh::rt {
namespace {

// One decoded character: its code point and how many bytes it takes. A byte
// that does not start a well-formed UTF-8 sequence is one character of its
// own with cp = -1, so that malformed text is still walked and copied safely.
struct Char {
    int32_t cp;
    size_t size;
};

Char decodeAt(std::string_view s, size_t i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) return {b0, 1};
    size_t n = 0;
    int32_t cp = 0;
    int32_t min = 0;
    if ((b0 & 0xE0) == 0xC0) {
        n = 2, cp = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        n = 3, cp = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        n = 4, cp = b0 & 0x07, min = 0x10000;
    } else {
        return {-1, 1};
    }
    if (i + n > s.size()) return {-1, 1};
    for (size_t k = 1; k < n; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return {-1, 1};
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {-1, 1};
    return {cp, n};
}


// Byte offset of character number `chars` (0-based) of s, or s.size() when s
// is shorter.
size_t byteOffset(std::string_view s, size_t chars) {
    size_t i = 0;
    while (chars > 0 && i < s.size()) {
        i += decodeAt(s, i).size;
        --chars;
    }
    return i;
}

// Number of characters in the first `bytes` bytes of s.
size_t charsIn(std::string_view s, size_t bytes) { return len(s.substr(0, bytes)); }

// The one case rule of the system, for the expression language, the
// relation manager, the table layer and the embedded engine's collation and
// upper()/lower(): the letters of Latin-1, Latin Extended-A (every letter of
// windows-1250, Serbian č ć š ž đ among them), the Latin digraph letters
// DŽ Dž dž, LJ Lj lj, NJ Nj nj and the Cyrillic letters (Serbian ђ ј љ њ ћ џ
// among them), mapped as the C library's Unicode tables map them, which is
// also how the server engine folds text for case-insensitive columns.
// Other characters are returned unchanged.
int32_t upperCp(int32_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 32 : c;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    if (c == 0xFF) return 0x178;
    if (c >= 0x100 && c <= 0x12F) return c & ~1;
    if (c == 0x131) return 'I';
    if (c >= 0x132 && c <= 0x137) return c & ~1;
    if (c >= 0x139 && c <= 0x148) return (c & 1) ? c : c - 1;
    if (c >= 0x14A && c <= 0x177) return c & ~1;
    if (c >= 0x179 && c <= 0x17E) return (c & 1) ? c : c - 1;
    if (c >= 0x1C4 && c <= 0x1CC) return c - (c - 0x1C4) % 3;  // dž, Dž -> DŽ; lj, Lj -> LJ; nj, Nj -> NJ
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    if (c >= 0x460 && c <= 0x481) return c & ~1;
    return c;
}

int32_t lowerCp(int32_t c) {
    if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    if (c >= 0x100 && c <= 0x12F) return c | 1;
    if (c == 0x130) return 'i';
    if (c >= 0x132 && c <= 0x137) return c | 1;
    if (c >= 0x139 && c <= 0x148) return (c & 1) ? c + 1 : c;
    if (c >= 0x14A && c <= 0x177) return c | 1;
    if (c == 0x178) return 0xFF;
    if (c >= 0x179 && c <= 0x17E) return (c & 1) ? c + 1 : c;
    if (c >= 0x1C4 && c <= 0x1CC) return c + 2 - (c - 0x1C4) % 3;  // DŽ, Dž -> dž; LJ, Lj -> lj; NJ, Nj -> nj
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    if (c >= 0x460 && c <= 0x481) return c | 1;
    return c;
}

// The character at byte i of s for comparing without regard to case, and
// its length: the lower-case code point; a byte that is not well-formed
// UTF-8 reads as 0xDC00 + the byte (never a letter), so that such text still
// has one stable order.
Char foldedAt(std::string_view s, size_t i) {
    Char c = decodeAt(s, i);
    c.cp = c.cp < 0 ? 0xDC00 + static_cast<unsigned char>(s[i]) : lowerCp(c.cp);
    return c;
}

template <typename Map>
std::string mapCase(std::string_view s, Map map) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const Char c = decodeAt(s, i);
        if (c.cp < 0)
            out += s[i];
        else
            appendUtf8(out, map(c.cp));
        i += c.size;
    }
    return out;
}

// windows-1250 bytes 0x80..0xFF as Unicode code points. The five bytes the
// code page leaves undefined (0x81, 0x83, 0x88, 0x90, 0x98) map to the C1
// control characters of the same value, so that any byte string survives a
// trip through UTF-8 and back unchanged.
constexpr std::array<uint16_t, 128> kCp1250High = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8
};

// Code point -> windows-1250 byte for the upper half, sorted by code point.
const std::array<std::pair<uint16_t, uint8_t>, 128>& cp1250Reverse() {
    static const auto table = [] {
        std::array<std::pair<uint16_t, uint8_t>, 128> t{};
        for (size_t i = 0; i < 128; ++i) t[i] = {kCp1250High[i], static_cast<uint8_t>(0x80 + i)};
        std::sort(t.begin(), t.end());
        return t;
    }();
    return table;
}

// The windows-1250 byte of cp, or -1 when the code page has none.
int cp1250Byte(int32_t cp) {
    if (cp < 0) return -1;
    if (cp < 0x80) return cp;
    if (cp > 0xFFFF) return -1;
    const auto& t = cp1250Reverse();
    const auto it = std::lower_bound(t.begin(), t.end(), std::pair<uint16_t, uint8_t>{static_cast<uint16_t>(cp), 0});
    return it != t.end() && it->first == cp ? it->second : -1;
}

std::string encodeCp1250(std::string_view utf8, const char* replacement) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const Char c = decodeAt(utf8, i);
        const int b = cp1250Byte(c.cp);
        if (b >= 0) {
            out += static_cast<char>(b);
        } else if (replacement) {
            out += *replacement;
        } else {
            char msg[160];
            if (c.cp < 0)
                std::snprintf(msg, sizeof msg, "malformed UTF-8 byte 0x%02X at byte %zu",
                              static_cast<unsigned char>(utf8[i]), i);
            else
                std::snprintf(msg, sizeof msg, "character \"%.*s\" (U+%04X) does not exist in windows-1250",
                              static_cast<int>(c.size), utf8.data() + i, static_cast<unsigned>(c.cp));
            throw EncodingError(msg);
        }
        i += c.size;
    }
    return out;
}

}  // namespace

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::u32string codePoints(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const Char c = decodeAt(utf8, i);
        out += c.cp < 0 ? U'\uFFFD' : static_cast<char32_t>(c.cp);
        i += c.size;
    }
    return out;
}

size_t len(std::string_view s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); i += decodeAt(s, i).size) ++n;
    return n;
}

std::string clip(std::string_view s) {
    const size_t end = s.find_last_not_of(' ');
    return std::string(end == std::string_view::npos ? std::string_view{} : s.substr(0, end + 1));
}

std::string trim(std::string_view s) {
    const size_t begin = s.find_first_not_of(' ');
    if (begin == std::string_view::npos) return {};
    return std::string(s.substr(begin, s.find_last_not_of(' ') - begin + 1));
}

// A count reaching past the end gives what there is; a count of 0 or less
// gives "".
std::string sub(std::string_view s, long start, long count) {
    if (start < 1 || count < 1) return {};
    const size_t from = byteOffset(s, static_cast<size_t>(start - 1));
    const std::string_view rest = s.substr(from);
    return std::string(rest.substr(0, byteOffset(rest, static_cast<size_t>(count))));
}

std::string upper(std::string_view s) { return mapCase(s, upperCp); }
std::string lower(std::string_view s) { return mapCase(s, lowerCp); }

// left drops leading blanks and pads on the right; right drops trailing
// blanks and pads on the left; center drops both and splits the padding,
// the odd blank going to the right. A text longer than width keeps its
// first width characters.
std::string left(std::string_view s, size_t width) {
    const size_t begin = s.find_first_not_of(' ');
    return fixedText(begin == std::string_view::npos ? std::string_view{} : s.substr(begin), width);
}

std::string right(std::string_view s, size_t width) {
    const std::string t = clip(s);
    const size_t n = len(t);
    if (n >= width) return fixedText(t, width);
    return std::string(width - n, ' ') + t;
}

std::string center(std::string_view s, size_t width) {
    const std::string t = trim(s);
    const size_t n = len(t);
    if (n >= width) return fixedText(t, width);
    const size_t before = (width - n) / 2;
    return std::string(before, ' ') + t + std::string(width - n - before, ' ');
}

// The text c repeated until the result is n characters long (a last copy
// is cut); an empty c gives n blanks.
std::string all(std::string_view c, size_t n) {
    if (c.empty()) return std::string(n, ' ');
    std::string out;
    const size_t clen = len(c);
    while (n >= clen) {
        out += c;
        n -= clen;
    }
    out += c.substr(0, byteOffset(c, n));
    return out;
}

// An empty needle, or start past the end, gives 0; a start below 1 counts as 1.
size_t instring(std::string_view needle, std::string_view s, size_t start) {
    if (needle.empty()) return 0;
    const size_t skip = start > 1 ? start - 1 : 0;
    const size_t from = byteOffset(s, skip);
    const size_t at = s.find(needle, from);
    if (at == std::string_view::npos) return 0;
    return charsIn(s, at) + 1;
}

size_t instringStep(std::string_view needle, std::string_view s, size_t step, size_t start) {
    if (needle.empty() || step == 0) return 0;
    const size_t nlen = len(needle);
    const size_t slen = len(s);
    if (start < 1) start = 1;
    size_t offset = byteOffset(s, start - 1);
    for (size_t pos = start; pos + nlen <= slen + 1;) {
        if (s.substr(offset).starts_with(needle)) return pos;
        offset += byteOffset(s.substr(offset), step);
        pos += step;
    }
    return 0;
}

bool containsNoCase(std::string_view s, std::string_view needle) {
    return lower(s).find(lower(needle)) != std::string::npos;
}

// Code point by code point of the case fold, trailing blanks counting.
int compareFolded(std::string_view a, std::string_view b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        // Two ASCII bytes (most of the keys compared) without decoding.
        const unsigned char p = static_cast<unsigned char>(a[i]), q = static_cast<unsigned char>(b[j]);
        if (p < 0x80 && q < 0x80) {
            const int x = (p >= 'A' && p <= 'Z') ? p + 32 : p, y = (q >= 'A' && q <= 'Z') ? q + 32 : q;
            if (x != y) return x < y ? -1 : 1;
            ++i;
            ++j;
            continue;
        }
        const Char x = foldedAt(a, i), y = foldedAt(b, j);
        if (x.cp != y.cp) return x.cp < y.cp ? -1 : 1;
        i += x.size;
        j += y.size;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

int compareNoCase(std::string_view a, std::string_view b) {
    const size_t ea = a.find_last_not_of(' '), eb = b.find_last_not_of(' ');
    return compareFolded(a.substr(0, ea == std::string_view::npos ? 0 : ea + 1),
                         b.substr(0, eb == std::string_view::npos ? 0 : eb + 1));
}

// A negative value keeps its minus in front of the zeros ("-7", 5 ->
// "-0007"); a value with more digits than width is never cut.
std::string zeroPad(long long v, size_t width) {
    const bool negative = v < 0;
    std::string digits = std::to_string(v);
    if (negative) digits.erase(0, 1);
    const size_t used = digits.size() + (negative ? 1 : 0);
    if (used < width) digits.insert(0, width - used, '0');
    return negative ? "-" + digits : digits;
}

std::string fixedText(std::string_view s, size_t n) {
    const size_t cut = byteOffset(s, n);
    std::string out(s.substr(0, cut));
    const size_t have = len(out);
    if (have < n) out.append(n - have, ' ');
    return out;
}

std::string cText(std::string_view s, size_t n) {
    if (n == 0) return {};
    return std::string(s.substr(0, byteOffset(s, n - 1)));
}

// Every malformed byte or character missing from windows-1250 throws
// EncodingError, naming it.
std::string toCp1250(std::string_view utf8) { return encodeCp1250(utf8, nullptr); }

// Every malformed byte or character missing from windows-1250 becomes
// `replacement`.
std::string toCp1250(std::string_view utf8, char replacement) { return encodeCp1250(utf8, &replacement); }

// Every byte string converts; see kCp1250High for the five undefined bytes.
std::string fromCp1250(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80)
            out += ch;
        else
            appendUtf8(out, kCp1250High[b - 0x80]);
    }
    return out;
}

bool fitsCp1250(std::string_view utf8) {
    for (size_t i = 0; i < utf8.size();) {
        const Char c = decodeAt(utf8, i);
        if (cp1250Byte(c.cp) < 0) return false;
        i += c.size;
    }
    return true;
}

}  // namespace dh::rt
