// Display pictures: one parser for the picture text and one formatter and
// reader per family (numbers, dates, times, strings, patterns).
//
// Numbers  n[-][_|0]width[.|`places][b]   (N is the same)
//   '-'    a negative value shows a leading minus; without it the absolute
//          value is shown
//   '_'    no thousands grouping, blanks on the left
//   '0'    right after the flags: leading zeros, no grouping ("n05" 00042)
//   '.'    decimal point, thousands grouped with ',' (1,234.56)
//   '`'    decimal comma, thousands grouped with '.' (1.234,56)
//   b, B   blank when the value, rounded to the picture's places, is zero
//   The width is the whole field; the text is right-aligned in it and a value
//   that does not fit gives a field of '#'. Values round half away from zero.
//
// Dates  d<layout>[sep][b]   (D is the same); 0 ("no date") is always blank.
//   The separator '.', '-' or '/' (the default) replaces '/' in the layout.
//   The first number of a layout, when it is a day or a month, is padded with
//   a blank (" 5/01/24"); the others have leading zeros.
//    1  dd/mm/yy         7  dd mmm yy        13  mm/yy
//    2  dd/mm/yyyy       8  dd mmm yyyy      14  mm/yyyy
//    3  dd mmm yyyy      9  yy/mm/dd         15  yy/mm
//    4  dd. mmmm yyyy   10  yyyy/mm/dd       16  yyyy/mm
//    5  dd/mm/yy        11  yymmdd           17  dd.mm.yyyy (system short date)
//    6  dd/mm/yyyy      12  yyyymmdd         18  d. mmmm yyyy. (system long date)
//   Every date of the system reads day first, so the layouts 1 to 4 show the
//   day first as well. mmm is the short Serbian month name ("jan", "avg"),
//   mmmm the full one ("januar"); 17 and 18 use leading zeros / none.
//
// Times  t<layout>[b]   (T is the same); clock 0 ("no time") is always blank.
//    1  hh:mm     3  hh:mmXM     5  hhmmss      7  hh:mm    (system short time)
//    2  hhmm      4  hh:mm:ss    6  hh:mm:ssXM  8  hh:mm:ss (system long time)
//   Hours of 1, 3, 4 and 6 are padded with a blank, all else with zeros.
//
// Strings  s<width>: text cut or blank-padded to width characters.
// Patterns p...p or P...P: the text between the letters, '#' a digit of the
//   value, '<' a digit shown as a blank while it is a leading zero, any other
//   character as it stands ("pStrana <<#p" for page 7 is "Strana   7").
#include "platform/rt/picture.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/rt/date.h"
#include "platform/rt/text.h"

namespace dh::rt {

namespace {

enum class Kind { Number, Date, Time, String, Pattern };

struct Picture {
    Kind kind = Kind::Number;
    // numbers
    bool sign = false, zeroFill = false, group = true, blankZero = false;
    char point = '.', groupChar = ',';
    int width = 0, places = 0;
    // dates and times
    int layout = 0;
    char sep = '/';
    // patterns
    std::string pattern;
};

// Date layouts: d day, m month, y two-digit year, Y four-digit year, a short
// month name, A full month name, '/' the separator; anything else literal.
constexpr std::array<const char*, 19> kDateLayouts = {
    "",      "d/m/y", "d/m/Y", "d a Y", "d. A Y", "d/m/y", "d/m/Y", "d a y", "d a Y", "y/m/d",
    "Y/m/d", "ymd",   "Ymd",   "m/y",   "m/Y",    "y/m",   "Y/m",   "d.m.Y", "d. A Y."};
// Time layouts: h hours, m minutes, s seconds, X AM/PM (hours then 1..12).
constexpr std::array<const char*, 9> kTimeLayouts = {"",     "h:m",    "hm",  "h:mX",  "h:m:s",
                                                     "hms",  "h:m:sX", "h:m", "h:m:s"};

constexpr std::array<const char*, 12> kShortMonths = {"jan", "feb", "mar", "apr", "maj", "jun",
                                                      "jul", "avg", "sep", "okt", "nov", "dec"};
constexpr std::array<const char*, 12> kLongMonths = {"januar", "februar", "mart",     "april",
                                                     "maj",    "jun",     "jul",      "avgust",
                                                     "septembar", "oktobar", "novembar", "decembar"};

bool isDigit(char c) { return c >= '0' && c <= '9'; }
char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

[[noreturn]] void badPicture(std::string_view pic) {
    throw PictureError("invalid picture \"" + std::string(pic) + "\"");
}

// Reads a run of digits at i (at most 4); -1 when there is none.
int readInt(std::string_view s, size_t& i) {
    if (i >= s.size() || !isDigit(s[i])) return -1;
    int v = 0;
    for (int n = 0; i < s.size() && isDigit(s[i]); ++n, ++i) {
        if (n == 4) return -1;
        v = v * 10 + (s[i] - '0');
    }
    return v;
}

Picture parsePicture(std::string_view text) {
    std::string_view pic = text;
    while (!pic.empty() && pic.front() == ' ') pic.remove_prefix(1);
    while (!pic.empty() && pic.back() == ' ') pic.remove_suffix(1);
    if (!pic.empty() && pic.front() == '@') pic.remove_prefix(1);
    if (pic.empty()) badPicture(text);
    Picture p;
    const char letter = lowerAscii(pic[0]);
    size_t i = 1;
    auto blankSuffix = [&]() {
        if (i < pic.size() && lowerAscii(pic[i]) == 'b') {
            p.blankZero = true;
            ++i;
        }
        if (i != pic.size()) badPicture(text);
    };
    switch (letter) {
    case 'n': {
        p.kind = Kind::Number;
        while (i < pic.size() && (pic[i] == '-' || pic[i] == '_')) {
            if (pic[i] == '-') p.sign = true;
            else p.group = false;
            ++i;
        }
        if (i + 1 < pic.size() && pic[i] == '0' && isDigit(pic[i + 1])) {
            p.zeroFill = true;
            p.group = false;
            ++i;
        }
        p.width = readInt(pic, i);
        if (p.width < 1 || p.width > 255) badPicture(text);
        if (i < pic.size() && (pic[i] == '.' || pic[i] == '`')) {
            if (pic[i] == '`') {
                p.point = ',';
                p.groupChar = '.';
            }
            ++i;
            int places = readInt(pic, i);
            p.places = places < 0 ? 0 : places;
            if (p.places > 30) badPicture(text);
        }
        blankSuffix();
        break;
    }
    case 'd': {
        p.kind = Kind::Date;
        p.layout = readInt(pic, i);
        if (p.layout < 1 || p.layout > 18) badPicture(text);
        if (i < pic.size() && (pic[i] == '.' || pic[i] == '-' || pic[i] == '/')) p.sep = pic[i++];
        blankSuffix();
        break;
    }
    case 't': {
        p.kind = Kind::Time;
        p.layout = readInt(pic, i);
        if (p.layout < 1 || p.layout > 8) badPicture(text);
        blankSuffix();
        break;
    }
    case 's': {
        p.kind = Kind::String;
        p.width = readInt(pic, i);
        if (p.width < 1 || i != pic.size()) badPicture(text);
        break;
    }
    case 'p': {
        p.kind = Kind::Pattern;
        if (pic.size() < 2 || lowerAscii(pic.back()) != 'p') badPicture(text);
        p.pattern = std::string(pic.substr(1, pic.size() - 2));
        break;
    }
    default:
        badPicture(text);
    }
    return p;
}

std::string blanks(size_t n) { return std::string(n, ' '); }

size_t dateWidth(const Picture& p) {
    size_t w = 0;
    for (const char* c = kDateLayouts[size_t(p.layout)]; *c; ++c) {
        switch (*c) {
        case 'd': case 'm': case 'y': w += 2; break;
        case 'Y': w += 4; break;
        case 'a': w += 3; break;
        case 'A': w += 9; break;  // "septembar"
        default: w += 1;
        }
    }
    return w;
}

size_t timeWidth(const Picture& p) {
    size_t w = 0;
    for (const char* c = kTimeLayouts[size_t(p.layout)]; *c; ++c) w += (*c == ':') ? 1 : 2;
    return w;
}

size_t widthOf(const Picture& p) {
    switch (p.kind) {
    case Kind::Number:
    case Kind::String: return size_t(p.width);
    case Kind::Date: return dateWidth(p);
    case Kind::Time: return timeWidth(p);
    case Kind::Pattern: return len(p.pattern);
    }
    return 0;
}

std::string two(int v, char pad) {
    std::string s = std::to_string(v);
    if (s.size() < 2) s.insert(s.begin(), pad);
    return s;
}

// --- numbers -------------------------------------------------------------

std::string overflow(const Picture& p) { return std::string(size_t(p.width), '#'); }

// `value` must already be rounded to the picture's places.
std::string formatNumber(const Decimal& value, const Picture& p) {
    if (value.isZero() && p.blankZero) return blanks(size_t(p.width));
    const bool negative = value.sign() < 0 && p.sign;
    std::string digits = (value.sign() < 0 ? -value : value).toString(p.places);
    std::string whole = digits, frac;
    if (size_t dot = digits.find('.'); dot != std::string::npos) {
        whole = digits.substr(0, dot);
        frac = digits.substr(dot + 1);
    }
    if (p.group) {
        std::string g;
        for (size_t k = 0; k < whole.size(); ++k) {
            if (k > 0 && (whole.size() - k) % 3 == 0) g += p.groupChar;
            g += whole[k];
        }
        whole = g;
    }
    std::string tail = frac.empty() ? "" : std::string(1, p.point) + frac;
    size_t used = (negative ? 1 : 0) + whole.size() + tail.size();
    if (used > size_t(p.width)) return overflow(p);
    if (p.zeroFill) whole.insert(0, size_t(p.width) - used, '0');
    std::string out = (negative ? "-" : "") + whole + tail;
    return blanks(size_t(p.width) - out.size()) + out;
}

// True when s is digits grouped by sep in threes ("1,234,567"): one to three
// digits first, then groups of exactly three.
bool isGrouped(std::string_view s, char sep) {
    size_t run = 0, groups = 0;
    for (char c : s) {
        if (isDigit(c)) {
            ++run;
        } else if (c == sep) {
            if (run == 0 || run > 3 || (groups > 0 && run != 3)) return false;
            ++groups;
            run = 0;
        } else {
            return false;
        }
    }
    return groups == 0 || run == 3;
}

bool allDigits(std::string_view s) {
    for (char c : s)
        if (!isDigit(c)) return false;
    return true;
}

// Reads a number typed with the picture's own separators, or plainly. A
// lone separator of the other kind that cannot be grouping is taken as the
// decimal separator ("12,5" in a point picture is 12.5). Empty text is 0.
bool readNumber(std::string_view text, const Picture& p, Decimal& out) {
    std::string t = trim(text);
    if (t.empty()) {
        out = Decimal();
        return true;
    }
    bool negative = false;
    if (t.front() == '-' || t.front() == '+') {
        negative = t.front() == '-';
        t.erase(0, 1);
    } else if (t.back() == '-') {
        negative = true;
        t.pop_back();
    }
    const char other = p.point == '.' ? ',' : '.';
    std::string whole = t, frac;
    if (size_t at = t.find(p.point); at != std::string::npos) {
        whole = t.substr(0, at);
        frac = t.substr(at + 1);
    } else if (!isGrouped(t, other) && std::count(t.begin(), t.end(), other) == 1) {
        size_t at = t.find(other);
        whole = t.substr(0, at);
        frac = t.substr(at + 1);
    }
    if (!isGrouped(whole, other) || !allDigits(frac) || (whole.empty() && frac.empty())) return false;
    std::string plain;
    for (char c : whole)
        if (isDigit(c)) plain += c;
    if (!frac.empty()) plain += "." + frac;
    try {
        out = Decimal::parse(plain).rounded(p.places);
    } catch (const DecimalError&) {
        return false;
    }
    if (negative && !out.isZero()) {
        if (!p.sign) return false;
        out = -out;
    }
    return true;
}

// --- dates and times ------------------------------------------------------

std::string formatDate(long long dayNumber, const Picture& p) {
    const std::string none = blanks(widthOf(p));
    if (dayNumber < 1 || dayNumber > INT32_MAX) return none;
    const Ymd ymd = split(int32_t(dayNumber));
    if (ymd.year == 0) return none;
    const char* layout = kDateLayouts[size_t(p.layout)];
    const bool system = p.layout >= 17;
    std::string out;
    for (const char* c = layout; *c; ++c) {
        const bool first = c == layout;
        const char pad = (first && !system) ? ' ' : '0';
        switch (*c) {
        case 'd':
            out += p.layout == 18 ? std::to_string(ymd.day) : two(ymd.day, pad);
            break;
        case 'm': out += two(ymd.month, pad); break;
        case 'y': out += two(ymd.year % 100, '0'); break;
        case 'Y': out += std::to_string(ymd.year); break;
        case 'a': out += kShortMonths[size_t(ymd.month - 1)]; break;
        case 'A': out += kLongMonths[size_t(ymd.month - 1)]; break;
        case '/': out += p.sep; break;
        default: out += *c;
        }
    }
    return out;
}

std::string formatTime(long long clockValue, const Picture& p) {
    if (clockValue < 1 || clockValue > INT32_MAX) return blanks(widthOf(p));
    int h, m, s, hs;
    splitClock(int32_t(clockValue), h, m, s, hs);
    const char* layout = kTimeLayouts[size_t(p.layout)];
    const bool zero = p.layout == 2 || p.layout == 5 || p.layout >= 7;
    const bool twelve = std::string_view(layout).find('X') != std::string_view::npos;
    std::string out;
    for (const char* c = layout; *c; ++c) {
        switch (*c) {
        case 'h': {
            int hh = twelve ? (h % 12 == 0 ? 12 : h % 12) : h;
            out += two(hh, zero ? '0' : ' ');
            break;
        }
        case 'm': out += two(m, '0'); break;
        case 's': out += two(s, '0'); break;
        case 'X': out += (h % 24) < 12 ? "AM" : "PM"; break;
        default: out += *c;
        }
    }
    return out;
}

bool isYearFirst(int layout) {
    return layout == 9 || layout == 10 || layout == 11 || layout == 12 || layout == 15 || layout == 16;
}

int monthFromName(const std::string& word) {
    for (size_t k = 0; k < 12; ++k)
        if (word == kShortMonths[k] || word == kLongMonths[k]) return int(k) + 1;
    return 0;
}

// Two-digit years 00..49 are 2000..2049, 50..99 are 1950..1999.
int fullYear(const std::string& digits) {
    int v = std::stoi(digits);
    if (digits.size() <= 2) return v < 50 ? 2000 + v : 1900 + v;
    return digits.size() == 4 ? v : -1;
}

// Day number of typed text: the picture's own form, dd.mm.yyyy, dd.mm.yy,
// d.m.yyyy, ddmmyy, ddmmyyyy (any of ". / - ," or blanks between the parts),
// yyyy-mm-dd, and month names. 0 for empty text, -1 for anything else.
long long readDate(std::string_view text, const Picture& p) {
    std::vector<std::string> parts;
    std::string cur;
    auto flush = [&]() {
        if (!cur.empty()) parts.push_back(cur);
        cur.clear();
    };
    for (char c : text) {
        c = lowerAscii(c);
        const bool digit = isDigit(c), alpha = c >= 'a' && c <= 'z';
        if (!digit && !alpha) {
            if (c != ' ' && c != '.' && c != '/' && c != '-' && c != ',') return -1;
            flush();
            continue;
        }
        if (!cur.empty() && isDigit(cur.back()) != digit) flush();
        cur += c;
    }
    flush();
    if (parts.empty()) return 0;
    const bool yearFirst = isYearFirst(p.layout);
    const bool monthOnly = p.layout >= 13 && p.layout <= 16;
    std::string dd = "1", mm, yy;
    if (parts.size() == 1) {
        const std::string& s = parts[0];
        if (!isDigit(s[0])) return -1;
        if (monthOnly && (s.size() == 4 || s.size() == 6)) {
            size_t yl = s.size() - 2;
            if (yearFirst) yy = s.substr(0, yl), mm = s.substr(yl);
            else mm = s.substr(0, 2), yy = s.substr(2);
        } else if (!monthOnly && (s.size() == 6 || s.size() == 8)) {
            size_t yl = s.size() - 4;
            if (yearFirst) yy = s.substr(0, yl), mm = s.substr(yl, 2), dd = s.substr(yl + 2);
            else dd = s.substr(0, 2), mm = s.substr(2, 2), yy = s.substr(4);
        } else {
            return -1;
        }
    } else if (parts.size() == 2 && monthOnly) {
        if (parts[0].size() == 4 || (yearFirst && parts[1].size() != 4)) yy = parts[0], mm = parts[1];
        else mm = parts[0], yy = parts[1];
    } else if (parts.size() == 3 && !monthOnly) {
        // A four-digit part is the year wherever it stands; otherwise the
        // picture's own order decides.
        const bool ymd = parts[0].size() == 4 || (yearFirst && parts[2].size() != 4);
        if (ymd) yy = parts[0], mm = parts[1], dd = parts[2];
        else dd = parts[0], mm = parts[1], yy = parts[2];
    } else {
        return -1;
    }
    if (!isDigit(dd[0]) || dd.size() > 2 || !isDigit(yy[0]) || yy.size() > 4) return -1;
    int month = 0;
    if (isDigit(mm[0])) month = mm.size() <= 2 ? std::stoi(mm) : 0;
    else month = monthFromName(mm);
    const int day = std::stoi(dd), year = fullYear(yy);
    if (month < 1 || month > 12 || day < 1 || year < 1800) return -1;
    const int32_t n = date(month, day, year);
    const Ymd back = split(n);
    if (n == 0 || back.day != day || back.month != month || back.year != year) return -1;
    return n;
}

// Clock value of typed text: hh:mm[:ss] (':' '.' or blanks between), hhmm,
// hhmmss, or hours alone, optionally followed by AM or PM. 0 for empty text,
// -1 for anything else.
long long readTime(std::string_view text) {
    std::string t = lower(trim(text));
    if (t.empty()) return 0;
    int ampm = 0;
    if (t.size() >= 2 && (t.ends_with("am") || t.ends_with("pm"))) {
        ampm = t.ends_with("am") ? 1 : 2;
        t = trim(t.substr(0, t.size() - 2));
    }
    std::vector<std::string> parts;
    std::string cur;
    for (char c : t) {
        if (isDigit(c)) cur += c;
        else if (c == ':' || c == '.' || c == ' ') {
            if (cur.empty()) return -1;
            parts.push_back(cur);
            cur.clear();
        } else return -1;
    }
    if (cur.empty()) return -1;
    parts.push_back(cur);
    int hms[3] = {0, 0, 0};
    if (parts.size() == 1) {
        const std::string& s = parts[0];
        if (s.size() <= 2) hms[0] = std::stoi(s);
        else if (s.size() <= 6) {
            // hmm / hhmm / hmmss / hhmmss: minutes and seconds are pairs from the right.
            size_t pairs = s.size() >= 5 ? 2 : 1;
            size_t hl = s.size() - 2 * pairs;
            if (hl == 0 || hl > 2) return -1;
            hms[0] = std::stoi(s.substr(0, hl));
            for (size_t k = 0; k < pairs; ++k) hms[1 + k] = std::stoi(s.substr(hl + 2 * k, 2));
        } else return -1;
    } else if (parts.size() <= 3) {
        for (size_t k = 0; k < parts.size(); ++k) {
            if (parts[k].size() > 2) return -1;
            hms[k] = std::stoi(parts[k]);
        }
    } else return -1;
    int h = hms[0];
    if (ampm) {
        if (h < 1 || h > 12) return -1;
        h = h % 12 + (ampm == 2 ? 12 : 0);
    }
    if (h > 23 || hms[1] > 59 || hms[2] > 59) return -1;
    return makeClock(h, hms[1], hms[2]);
}

// --- patterns -------------------------------------------------------------

bool isSlot(char c) { return c == '#' || c == '<'; }

std::string formatPatternNumber(const Decimal& value, const Picture& p) {
    size_t slots = 0;
    for (char c : p.pattern) slots += isSlot(c) ? 1 : 0;
    Decimal whole = value.rounded(0);
    std::string digits = (whole.sign() < 0 ? -whole : whole).toString();
    if (digits.size() > slots) return std::string(len(p.pattern), '#');
    digits.insert(0, slots - digits.size(), '0');
    std::string out;
    size_t k = 0;
    bool leading = true;
    for (char c : p.pattern) {
        if (!isSlot(c)) {
            out += c;
            continue;
        }
        const char d = digits[k++];
        if (d != '0' || c == '#') leading = false;
        out += (leading && c == '<') ? ' ' : d;
    }
    return out;
}

// Text under a pattern: its digits fill the slots from the left (literal
// characters already in the text are skipped); slots left over are blank.
std::string formatPatternText(std::string_view text, const Picture& p) {
    std::string digits;
    for (char c : text)
        if (isDigit(c)) digits += c;
    std::string out;
    size_t k = 0;
    for (char c : p.pattern) {
        if (!isSlot(c)) out += c;
        else out += k < digits.size() ? digits[k++] : ' ';
    }
    return out;
}

// --- dispatch -------------------------------------------------------------

std::string formatDecimal(const Decimal& value, const Picture& p) {
    switch (p.kind) {
    case Kind::Number:
        try {
            return formatNumber(value.rounded(p.places), p);
        } catch (const DecimalError&) {
            return overflow(p);
        }
    case Kind::Date:
    case Kind::Time: {
        long long v = 0;
        try {
            v = value.toInt();
        } catch (const DecimalError&) {
            v = -1;
        }
        return p.kind == Kind::Date ? formatDate(v, p) : formatTime(v, p);
    }
    case Kind::String: return fixedText(value.toString(), size_t(p.width));
    case Kind::Pattern:
        try {
            return formatPatternNumber(value, p);
        } catch (const DecimalError&) {
            return std::string(len(p.pattern), '#');
        }
    }
    return {};
}

Decimal readValue(std::string_view text, const Picture& p, bool strict, bool& ok) {
    ok = true;
    switch (p.kind) {
    case Kind::Number: {
        Decimal d;
        if (readNumber(text, p, d)) return d;
        break;
    }
    case Kind::Date:
    case Kind::Time: {
        long long v = p.kind == Kind::Date ? readDate(text, p) : readTime(text);
        if (v >= 0) return Decimal(v);
        break;
    }
    case Kind::String: {
        Decimal d;
        Picture plain;
        plain.places = Decimal::kMaxPlaces;
        plain.sign = true;
        if (readNumber(text, plain, d)) return d;
        break;
    }
    case Kind::Pattern: {
        std::string digits;
        for (char c : text)
            if (isDigit(c)) digits += c;
        if (digits.empty()) return Decimal();
        try {
            return Decimal::parse(digits);
        } catch (const DecimalError&) {
        }
        break;
    }
    }
    ok = false;
    if (strict) throw PictureError("\"" + std::string(text) + "\" does not fit the picture");
    return Decimal();
}

}  // namespace

std::string format(const Decimal& value, std::string_view picture) {
    return formatDecimal(value, parsePicture(picture));
}

std::string format(long long value, std::string_view picture) {
    return formatDecimal(Decimal(value), parsePicture(picture));
}

std::string format(double value, std::string_view picture) {
    const Picture p = parsePicture(picture);
    Decimal d;
    try {
        d = Decimal::fromDouble(value, p.kind == Kind::Number ? p.places : Decimal::kMaxPlaces);
    } catch (const DecimalError&) {
        if (p.kind == Kind::Number) return overflow(p);
        if (p.kind == Kind::Pattern) return std::string(len(p.pattern), '#');
        return blanks(widthOf(p));
    }
    return formatDecimal(d, p);
}

std::string format(std::string_view text, std::string_view picture) {
    const Picture p = parsePicture(picture);
    if (p.kind == Kind::String) return fixedText(text, size_t(p.width));
    if (p.kind == Kind::Pattern) return formatPatternText(text, p);
    // A plain number is the value itself (a day number for dates); other text
    // is read as typed under the picture, and unreadable text counts as 0.
    Decimal d;
    try {
        d = Decimal::parse(text);
    } catch (const DecimalError&) {
        bool ok;
        d = readValue(text, p, false, ok);
    }
    return formatDecimal(d, p);
}

double deformat(std::string_view text, std::string_view picture) {
    return deformatDecimal(text, picture).toDouble();
}

double deformat(std::string_view text, std::string_view picture, bool strict) {
    bool ok;
    return readValue(text, parsePicture(picture), strict, ok).toDouble();
}

Decimal deformatDecimal(std::string_view text, std::string_view picture) {
    bool ok;
    return readValue(text, parsePicture(picture), false, ok);
}

Decimal deformatDecimal(std::string_view text, std::string_view picture, bool strict) {
    bool ok;
    return readValue(text, parsePicture(picture), strict, ok);
}

size_t pictureWidth(std::string_view picture) { return widthOf(parsePicture(picture)); }

}  // namespace dh::rt
