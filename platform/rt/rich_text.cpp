// Rich text and its RTF reader and writer. See rich_text.h.
#include "platform/rt/rich_text.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>

#include "platform/rt/text.h"

namespace dh::rt {

namespace {

std::string utf8Of(std::u32string_view s) {
    std::string out;
    for (char32_t c : s) appendUtf8(out, c);
    return out;
}

// ---- code pages ----

// The Windows code page of an RTF character set; 0 when the set has none
// of its own (the document's \ansicpg applies).
int codePageOfCharset(int charset) {
    switch (charset) {
    case 0: return 1252;
    case 2: return 1252;  // symbol fonts: the bytes as they are
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    default: return 0;
    }
}

int charsetOfCodePage(int cp) {
    for (int cs : {238, 0, 204, 161, 162, 186, 177, 178, 163, 222, 128, 129, 134, 136})
        if (codePageOfCharset(cs) == cp) return cs;
    return 0;
}

// Bytes of a Windows code page as UTF-8; a byte the code page does not
// define becomes "?".
std::string decodeCodePage(const std::string& bytes, int cp) {
    if (cp == 1250) return fromCp1250(bytes);
    const std::string name = cp == 10000 ? "MACINTOSH" : "CP" + std::to_string(cp);
    iconv_t cd = iconv_open("UTF-8", name.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) cd = iconv_open("UTF-8", "CP1252");
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(bytes.size(), '?');
    std::string out;
    std::string in = bytes;
    char* ip = in.data();
    size_t il = in.size();
    char buf[256];
    while (il > 0) {
        char* op = buf;
        size_t ol = sizeof buf;
        const size_t r = iconv(cd, &ip, &il, &op, &ol);
        out.append(buf, static_cast<size_t>(op - buf));
        if (r == static_cast<size_t>(-1)) {
            if (errno == E2BIG) continue;
            // An undefined or cut sequence: one byte becomes "?".
            out += '?';
            ++ip;
            --il;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(cd);
    return out;
}

// ---- reading ----

struct CharState {
    int font = -1;  // font number; -1: the default font
    int halfPoints = 24;
    bool bold = false, italic = false, underline = false;
    int color = 0, highlight = 0;  // colour table indexes, 0: automatic
    bool operator==(const CharState&) const = default;
};

struct ParaState {
    RichAlign align = RichAlign::Left;
    int left = 0, right = 0, first = 0;
    std::vector<int> tabs;
    RichList list = RichList::None;
};

enum class Dest : uint8_t { Text, Skip, FontTable, ColorTable, ListKind };

struct State {
    CharState ch;
    ParaState pa;
    int uc = 1;
    Dest dest = Dest::Text;
};

struct FontEntry {
    std::string name;
    int charset = -1;
};

constexpr size_t kMaxTabs = 64;
constexpr long kMaxParam = 1000000000L;

// Destinations whose content is not text of the document.
bool skippedDestination(std::string_view w) {
    static const char* const names[] = {
        "author", "bkmkend", "bkmkstart", "buptim", "colorschememapping", "comment", "company", "creatim",
        "datastore", "doccomm", "falt", "filetbl", "fldinst", "footer", "footerf", "footerl", "footerr",
        "footnote", "ftncn", "ftnsep", "ftnsepc", "generator", "header", "headerf", "headerl", "headerr",
        "info", "keywords", "latentstyles", "listoverridetable", "listtable", "listtext", "nonshppict",
        "object", "operator", "panose", "pgdsctbl", "pict", "pntext", "pntxta", "pntxtb", "printim",
        "private", "revtbl", "revtim", "rsidtbl", "shp", "shpinst", "stylesheet", "subject", "template",
        "themedata", "title", "userprops", "xmlnstbl", "xmlopen", "mmathPr", "wgrffmtfilter",
    };
    for (const char* n : names)
        if (w == n) return true;
    return false;
}

class Reader {
public:
    explicit Reader(std::string_view in) : in_(in) {}

    RichText read() {
        size_t i = in_.find('{');  // what comes before the document is not its text
        while (i < in_.size()) {
            const char c = in_[i];
            if (c == '{') {
                flushBytes();
                stack_.push_back(cur_);
                ++i;
                skipChars_ = 0;
                continue;
            }
            if (c == '}') {
                flushBytes();
                closeGroup();
                ++i;
                if (stack_.empty() && started_) break;
                continue;
            }
            if (c == '\\') {
                i = control(i + 1);
                continue;
            }
            ++i;
            if (c == '\r' || c == '\n') continue;
            literal(static_cast<unsigned char>(c));
        }
        flushBytes();
        flushText();
        if (!runs_.empty()) endParagraph();
        RichText doc;
        doc.paragraphs = std::move(paragraphs_);
        doc.normalize();
        return doc;
    }

private:
    void closeGroup() {
        if (cur_.dest == Dest::FontTable) finishFont();
        if (stack_.empty()) return;
        flushText();
        const Dest inner = cur_.dest;
        const RichList list = cur_.pa.list;
        cur_ = std::move(stack_.back());
        stack_.pop_back();
        // The list kind read in a {\*\pn ...} group belongs to the paragraph
        // around it.
        if (inner == Dest::ListKind && cur_.dest != Dest::ListKind) cur_.pa.list = list;
        skipChars_ = 0;
    }

    // A control word or symbol after a backslash at i; returns the index
    // after it.
    size_t control(size_t i) {
        if (i >= in_.size()) return i;
        const char c = in_[i];
        if (!std::isalpha(static_cast<unsigned char>(c))) return symbol(i);
        size_t j = i;
        while (j < in_.size() && j - i < 32 && std::isalpha(static_cast<unsigned char>(in_[j]))) ++j;
        std::string_view word = in_.substr(i, j - i);
        while (j < in_.size() && std::isalpha(static_cast<unsigned char>(in_[j]))) ++j;  // an over-long word
        bool hasParam = false;
        long param = 0;
        bool negative = false;
        if (j < in_.size() && in_[j] == '-' && j + 1 < in_.size() && std::isdigit(static_cast<unsigned char>(in_[j + 1]))) {
            negative = true;
            ++j;
        }
        while (j < in_.size() && std::isdigit(static_cast<unsigned char>(in_[j]))) {
            hasParam = true;
            if (param < kMaxParam) param = param * 10 + (in_[j] - '0');
            ++j;
        }
        if (negative) param = -param;
        if (j < in_.size() && in_[j] == ' ') ++j;
        if (word == "bin") {
            // Binary data of `param` bytes follows.
            const size_t n = hasParam && param > 0 ? static_cast<size_t>(param) : 0;
            return std::min(in_.size(), j + n);
        }
        if (word == "rtf") started_ = true;
        controlWord(word, hasParam, param);
        return j;
    }

    size_t symbol(size_t i) {
        const char c = in_[i];
        if (c == '\'') {
            if (i + 2 < in_.size() && std::isxdigit(static_cast<unsigned char>(in_[i + 1])) &&
                std::isxdigit(static_cast<unsigned char>(in_[i + 2]))) {
                const int v = std::stoi(std::string(in_.substr(i + 1, 2)), nullptr, 16);
                byte(static_cast<unsigned char>(v));
                return i + 3;
            }
            return std::min(in_.size(), i + 1);
        }
        if (cur_.dest == Dest::Skip) return i + 1;
        if (c == '*') {
            starred_ = true;
            return i + 1;
        }
        switch (c) {
        case '\\':
        case '{':
        case '}': literal(static_cast<unsigned char>(c)); break;
        case '~': codePoint(0xA0); break;
        case '_': codePoint('-'); break;
        case '\r':
        case '\n': controlWord("par", false, 0); break;
        case '\t': controlWord("tab", false, 0); break;
        default: break;  // \- (optional hyphen) and others show nothing
        }
        return i + 1;
    }

    void controlWord(std::string_view w, bool hasParam, long p) {
        flushBytes();  // bytes before a format change are in the format before it
        const bool starred = starred_;
        starred_ = false;
        if (w != "u") skipChars_ = 0;
        if (cur_.dest == Dest::Skip) return;
        if (starred) {
            flushBytes();
            flushText();
            cur_.dest = w == "pn" ? Dest::ListKind : Dest::Skip;
            return;
        }
        if (w == "fonttbl") { flushText(); cur_.dest = Dest::FontTable; return; }
        if (w == "colortbl") { flushText(); cur_.dest = Dest::ColorTable; colorOpen_ = false; return; }
        if (w == "pn") { flushText(); cur_.dest = Dest::ListKind; return; }
        if (skippedDestination(w)) { flushText(); cur_.dest = Dest::Skip; return; }
        const int v = static_cast<int>(std::clamp(p, -kMaxParam, kMaxParam));
        // List kinds, in the {\*\pn} group or on their own.
        if (w == "pnlvlblt") { cur_.pa.list = RichList::Bullet; return; }
        if (w == "pndec") { cur_.pa.list = RichList::Arabic; return; }
        if (w == "pnlcltr") { cur_.pa.list = RichList::LowerLetter; return; }
        if (w == "pnucltr") { cur_.pa.list = RichList::UpperLetter; return; }
        if (w == "pnlcrm") { cur_.pa.list = RichList::LowerRoman; return; }
        if (w == "pnucrm") { cur_.pa.list = RichList::UpperRoman; return; }
        if (w == "pnlvlbody") { if (cur_.pa.list == RichList::None) cur_.pa.list = RichList::Arabic; return; }
        if (cur_.dest == Dest::ListKind) return;
        if (w == "uc") { cur_.uc = std::clamp(v, 0, 10); return; }
        if (w == "u") {
            flushBytes();
            int code = v < 0 ? v + 65536 : v;
            codePoint(static_cast<char32_t>(std::clamp(code, 0, 0xFFFF)));
            skipChars_ = cur_.uc;
            return;
        }
        if (cur_.dest == Dest::FontTable) {
            if (w == "f") { finishFont(); fontNumber_ = v; fontName_.clear(); fontCharset_ = -1; }
            else if (w == "fcharset") fontCharset_ = v;
            return;
        }
        if (cur_.dest == Dest::ColorTable) {
            const int c = std::clamp(v, 0, 255);
            if (w == "red") { red_ = c; colorOpen_ = true; }
            else if (w == "green") { green_ = c; colorOpen_ = true; }
            else if (w == "blue") { blue_ = c; colorOpen_ = true; }
            return;
        }
        // Document.
        if (w == "ansicpg") { if (hasParam && v > 0) ansiCodePage_ = v; return; }
        if (w == "deff") { defaultFont_ = v; return; }
        // Paragraphs.
        if (w == "par" || w == "row" || w == "page" || w == "sect") { flushBytes(); endParagraph(); return; }
        if (w == "pard") {
            cur_.pa = ParaState{};
            return;
        }
        if (w == "ql") { cur_.pa.align = RichAlign::Left; return; }
        if (w == "qc") { cur_.pa.align = RichAlign::Center; return; }
        if (w == "qr") { cur_.pa.align = RichAlign::Right; return; }
        if (w == "qj") { cur_.pa.align = RichAlign::Justify; return; }
        if (w == "li") { cur_.pa.left = std::clamp(v, -31680, 31680); return; }
        if (w == "ri") { cur_.pa.right = std::clamp(v, -31680, 31680); return; }
        if (w == "fi") { cur_.pa.first = std::clamp(v, -31680, 31680); return; }
        if (w == "tx") {
            if (cur_.pa.tabs.size() < kMaxTabs) cur_.pa.tabs.push_back(std::clamp(v, 0, 31680));
            return;
        }
        if (w == "ls") { if (cur_.pa.list == RichList::None) cur_.pa.list = RichList::Bullet; return; }
        // Characters.
        if (w == "plain") { cur_.ch = CharState{}; return; }
        if (w == "f") { cur_.ch.font = v; return; }
        if (w == "fs") { cur_.ch.halfPoints = hasParam ? std::clamp(v, 2, 3276) : 24; return; }
        if (w == "b") { cur_.ch.bold = !hasParam || v != 0; return; }
        if (w == "i") { cur_.ch.italic = !hasParam || v != 0; return; }
        if (w == "ul" || w == "uld" || w == "uldb" || w == "ulw" || w == "ulth" || w == "uldash") {
            cur_.ch.underline = !hasParam || v != 0;
            return;
        }
        if (w == "ulnone") { cur_.ch.underline = false; return; }
        if (w == "cf") { cur_.ch.color = std::max(v, 0); return; }
        if (w == "highlight" || w == "cb" || w == "chcbpat") { cur_.ch.highlight = std::max(v, 0); return; }
        // Special characters.
        if (w == "tab" || w == "cell") { codePoint('\t'); return; }
        if (w == "line") { codePoint('\n'); return; }
        if (w == "emdash") { codePoint(0x2014); return; }
        if (w == "endash") { codePoint(0x2013); return; }
        if (w == "bullet") { codePoint(0x2022); return; }
        if (w == "lquote") { codePoint(0x2018); return; }
        if (w == "rquote") { codePoint(0x2019); return; }
        if (w == "ldblquote") { codePoint(0x201C); return; }
        if (w == "rdblquote") { codePoint(0x201D); return; }
        if (w == "emspace" || w == "enspace" || w == "qmspace") { codePoint(' '); return; }
    }

    // A character of the markup that is not markup.
    void literal(unsigned char c) {
        if (skipChars_ > 0) {
            --skipChars_;
            return;
        }
        if (c >= 0x80) {
            byte(c);
            return;
        }
        flushBytes();
        switch (cur_.dest) {
        case Dest::FontTable:
            if (c == ';') finishFont();
            else fontChar(c);
            return;
        case Dest::ColorTable:
            if (c == ';') {
                colors_.push_back(colorOpen_ ? (red_ << 16) | (green_ << 8) | blue_ : kAutoColor);
                red_ = green_ = blue_ = 0;
                colorOpen_ = false;
            }
            return;
        case Dest::Text: codePoint(c); return;
        default: return;
        }
    }

    // A byte of the code page in force (\'xx or an 8-bit character).
    void byte(unsigned char b) {
        if (skipChars_ > 0) {
            --skipChars_;
            return;
        }
        if (cur_.dest != Dest::Text && cur_.dest != Dest::FontTable) return;
        const int cp = cur_.dest == Dest::FontTable ? codePage(fontCharset_) : codePage(fontOf(cur_.ch.font).charset);
        if (!bytes_.empty() && (cp != bytesCodePage_ || bytesDest_ != cur_.dest)) flushBytes();
        bytesCodePage_ = cp;
        bytesDest_ = cur_.dest;
        bytes_ += static_cast<char>(b);
    }

    int codePage(int charset) const {
        if (charset >= 0) {
            if (int cp = codePageOfCharset(charset)) return cp;
        }
        return ansiCodePage_;
    }

    void flushBytes() {
        if (bytes_.empty()) return;
        const std::string text = decodeCodePage(bytes_, bytesCodePage_);
        bytes_.clear();
        if (bytesDest_ == Dest::FontTable) {
            for (char32_t c : codePoints(text)) fontChar(c);
            return;
        }
        for (char32_t c : codePoints(text)) putChar(c);
    }

    void codePoint(char32_t c) {
        if (cur_.dest == Dest::FontTable) {
            flushBytes();
            fontChar(c);
            return;
        }
        if (cur_.dest != Dest::Text) return;
        flushBytes();
        putChar(c);
    }

    // A character of the document's text, in the current format; a pair of
    // UTF-16 surrogates (two \u) makes one character.
    void putChar(char32_t c) {
        if (c >= 0xD800 && c <= 0xDBFF) {
            highSurrogate_ = c;
            return;
        }
        if (c >= 0xDC00 && c <= 0xDFFF) {
            if (!highSurrogate_) return;
            c = 0x10000 + ((highSurrogate_ - 0xD800) << 10) + (c - 0xDC00);
        }
        highSurrogate_ = 0;
        if (c == 0 || (c < 0x20 && c != '\t' && c != '\n')) return;
        if (!text_.empty() && !(textState_ == cur_.ch)) flushText();
        textState_ = cur_.ch;
        appendUtf8(text_, c);
    }

    void flushText() {
        if (text_.empty()) return;
        RichFormat f;
        const FontEntry& fe = fontOf(textState_.font);
        if (!fe.name.empty()) f.font = fe.name;
        f.charset = fe.charset >= 0 ? fe.charset : charsetOfCodePage(ansiCodePage_);
        f.halfPoints = textState_.halfPoints;
        f.bold = textState_.bold;
        f.italic = textState_.italic;
        f.underline = textState_.underline;
        f.color = colorAt(textState_.color);
        f.highlight = colorAt(textState_.highlight);
        if (!runs_.empty() && runs_.back().format == f) runs_.back().text += text_;
        else runs_.push_back({std::move(text_), std::move(f)});
        text_.clear();
    }

    int32_t colorAt(int index) const {
        if (index <= 0 || index >= static_cast<int>(colors_.size())) return kAutoColor;
        return colors_[static_cast<size_t>(index)];
    }

    void endParagraph() {
        flushText();
        highSurrogate_ = 0;
        RichParagraph p;
        p.align = cur_.pa.align;
        p.leftIndent = cur_.pa.left;
        p.rightIndent = cur_.pa.right;
        p.firstIndent = cur_.pa.first;
        p.tabs = cur_.pa.tabs;
        p.list = cur_.pa.list;
        p.runs = std::move(runs_);
        runs_.clear();
        paragraphs_.push_back(std::move(p));
    }

    // A character of a font's name: no control characters, no ";" and
    // nothing outside the basic plane, as the writer writes names.
    void fontChar(char32_t c) {
        if (c >= 0x20 && c != ';' && (c < 0xD800 || (c >= 0xE000 && c < 0x10000))) appendUtf8(fontName_, c);
    }

    void finishFont() {
        std::string name = trim(fontName_);
        if (fontNumber_ >= 0 && !name.empty()) fonts_[fontNumber_] = {std::move(name), fontCharset_};
        fontName_.clear();
        fontNumber_ = -1;
        fontCharset_ = -1;
    }

    const FontEntry& fontOf(int number) const {
        static const FontEntry none;
        auto it = fonts_.find(number < 0 ? defaultFont_ : number);
        if (it == fonts_.end()) it = fonts_.find(defaultFont_);
        return it == fonts_.end() ? none : it->second;
    }

    std::string_view in_;
    bool started_ = false;
    bool starred_ = false;
    int skipChars_ = 0;
    State cur_;
    std::vector<State> stack_;
    int ansiCodePage_ = 1252;
    int defaultFont_ = 0;
    std::map<int, FontEntry> fonts_;
    int fontNumber_ = -1, fontCharset_ = -1;
    std::string fontName_;
    std::vector<int32_t> colors_;  // the colour table: entry 0 first
    int red_ = 0, green_ = 0, blue_ = 0;
    bool colorOpen_ = false;
    std::string bytes_;
    int bytesCodePage_ = 1252;
    Dest bytesDest_ = Dest::Text;
    char32_t highSurrogate_ = 0;
    std::string text_;
    CharState textState_;
    std::vector<RichRun> runs_;
    std::vector<RichParagraph> paragraphs_;
};

RichText readPlain(std::string_view text) {
    RichText doc;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Control characters other than tabs are no text; broken UTF-8
        // becomes U+FFFD, as the writer would write it.
        std::string clean;
        for (char32_t c : codePoints(line))
            if (c >= 0x20 || c == '\t') appendUtf8(clean, c);
        RichParagraph p;
        if (!clean.empty()) p.runs.push_back({std::move(clean), RichFormat{}});
        doc.paragraphs.push_back(std::move(p));
        if (end == text.size()) break;
        start = end + 1;
    }
    doc.normalize();
    return doc;
}

// ---- writing ----

class Writer {
public:
    std::string write(const RichText& doc) {
        // The tables: every font and colour the runs use, in order.
        for (const RichParagraph& p : doc.paragraphs)
            for (const RichRun& r : p.runs) {
                fontIndex(r.format);
                colorIndex(r.format.color);
                colorIndex(r.format.highlight);
            }
        if (fonts_.empty()) fontIndex(RichFormat{});
        std::string out = "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl";
        for (size_t i = 0; i < fonts_.size(); ++i) {
            out += "{\\f" + std::to_string(i) + "\\fcharset" + std::to_string(fonts_[i].second) + " ";
            out += fontName(fonts_[i].first, fonts_[i].second);
            out += ";}";
        }
        out += "}";
        if (!colors_.empty()) {
            out += "{\\colortbl ;";
            for (int32_t c : colors_)
                out += "\\red" + std::to_string((c >> 16) & 0xFF) + "\\green" + std::to_string((c >> 8) & 0xFF) +
                       "\\blue" + std::to_string(c & 0xFF) + ";";
            out += "}";
        }
        out_ = std::move(out);
        word("uc", 1);
        const RichParagraph* prev = nullptr;
        for (const RichParagraph& p : doc.paragraphs) {
            paragraph(p, prev);
            prev = &p;
        }
        out_ += "}";
        return std::move(out_);
    }

private:
    // A control word with or without a number.
    void word(std::string_view w, std::optional<long> n = std::nullopt) {
        out_ += '\\';
        out_ += w;
        if (n) out_ += std::to_string(*n);
        delimit_ = true;
    }

    void paragraph(const RichParagraph& p, const RichParagraph* prev) {
        const bool sameLayout = prev && prev->align == p.align && prev->leftIndent == p.leftIndent &&
                                prev->rightIndent == p.rightIndent && prev->firstIndent == p.firstIndent &&
                                prev->tabs == p.tabs && prev->list == p.list;
        if (!prev || !sameLayout) {
            word("pard");
            switch (p.align) {
            case RichAlign::Center: word("qc"); break;
            case RichAlign::Right: word("qr"); break;
            case RichAlign::Justify: word("qj"); break;
            default: break;
            }
            if (p.leftIndent) word("li", p.leftIndent);
            if (p.rightIndent) word("ri", p.rightIndent);
            if (p.firstIndent) word("fi", p.firstIndent);
            for (int t : p.tabs) word("tx", t);
            if (p.list != RichList::None) {
                static const char* const kinds[] = {"", "pnlvlblt", "pnlvlbody\\pndec", "pnlvlbody\\pnlcltr",
                                                    "pnlvlbody\\pnucltr", "pnlvlbody\\pnlcrm", "pnlvlbody\\pnucrm"};
                out_ += "{\\*\\pn\\";
                out_ += kinds[static_cast<int>(p.list)];
                out_ += "}";
                delimit_ = false;
            }
        }
        for (const RichRun& r : p.runs) run(r);
        word("par");
    }

    void run(const RichRun& r) {
        const RichFormat& f = r.format;
        const int font = fontIndex(f);
        if (font != font_) word("f", font_ = font);
        if (f.halfPoints != halfPoints_) word("fs", halfPoints_ = f.halfPoints);
        if (f.bold != bold_) (bold_ = f.bold) ? word("b") : word("b", 0);
        if (f.italic != italic_) (italic_ = f.italic) ? word("i") : word("i", 0);
        if (f.underline != underline_) (underline_ = f.underline) ? word("ul") : word("ulnone");
        if (const int c = colorIndex(f.color); c != color_) word("cf", color_ = c);
        if (const int h = colorIndex(f.highlight); h != highlight_) word("highlight", highlight_ = h);
        const bool cp1250 = f.charset == 238 || f.charset == 1;
        for (char32_t c : codePoints(r.text)) {
            if (c == '\t') { word("tab"); continue; }
            if (c == '\n') { word("line"); continue; }
            if (c < 0x20) continue;
            if (c < 0x80) {
                if (delimit_) out_ += ' ';
                delimit_ = false;
                if (c == '\\' || c == '{' || c == '}') out_ += '\\';
                out_ += static_cast<char>(c);
                continue;
            }
            std::string one;
            appendUtf8(one, c);
            if (cp1250 && fitsCp1250(one)) {
                out_ += hexByte(toCp1250(one)[0]);
                delimit_ = false;
                continue;
            }
            auto unicode = [&](char32_t u) {
                word("u", u >= 0x8000 ? static_cast<long>(u) - 65536 : static_cast<long>(u));
                out_ += '?';
                delimit_ = false;
            };
            if (c >= 0x10000) {
                const char32_t v = c - 0x10000;
                unicode(0xD800 + (v >> 10));
                unicode(0xDC00 + (v & 0x3FF));
            } else {
                unicode(c);
            }
        }
    }

    // A font's name in the font table: ASCII as it is, other letters of a
    // Central European font as \'xx (the table reads them in the font's
    // code page), others as \uN?; ";" ends the name and is left out.
    static std::string fontName(const std::string& name, int charset) {
        std::string out;
        for (char32_t c : codePoints(name)) {
            if (c == ';' || c < 0x20) continue;
            if (c < 0x80) {
                if (c == '\\' || c == '{' || c == '}') out += '\\';
                out += static_cast<char>(c);
                continue;
            }
            std::string one;
            appendUtf8(one, c);
            if ((charset == 238 || charset == 1) && fitsCp1250(one)) out += hexByte(toCp1250(one)[0]);
            else if (c < 0xD800 || (c >= 0xE000 && c < 0x10000)) out += "\\u" + std::to_string(c >= 0x8000 ? static_cast<long>(c) - 65536 : static_cast<long>(c)) + "?";
        }
        return out;
    }

    static std::string hexByte(char byte) {
        static const char hex[] = "0123456789abcdef";
        const auto b = static_cast<unsigned char>(byte);
        return std::string("\\'") + hex[b >> 4] + hex[b & 15];
    }

    int fontIndex(const RichFormat& f) {
        for (size_t i = 0; i < fonts_.size(); ++i)
            if (fonts_[i].first == f.font && fonts_[i].second == f.charset) return static_cast<int>(i);
        fonts_.emplace_back(f.font, f.charset);
        return static_cast<int>(fonts_.size()) - 1;
    }

    int colorIndex(int32_t c) {
        if (c == kAutoColor) return 0;
        c &= 0xFFFFFF;
        for (size_t i = 0; i < colors_.size(); ++i)
            if (colors_[i] == c) return static_cast<int>(i) + 1;
        colors_.push_back(c);
        return static_cast<int>(colors_.size());
    }

    std::vector<std::pair<std::string, int>> fonts_;
    std::vector<int32_t> colors_;
    std::string out_;
    bool delimit_ = false;
    // The character format in force, as a reader starts it.
    int font_ = 0, halfPoints_ = 24, color_ = 0, highlight_ = 0;
    bool bold_ = false, italic_ = false, underline_ = false;
};

bool startsAsRtf(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\r' || s[i] == '\n' || s[i] == '\t')) ++i;
    return s.substr(i, 5) == "{\\rtf";
}

std::string letters(int n, char base) {
    std::string s;
    while (n > 0) {
        --n;
        s.insert(s.begin(), static_cast<char>(base + n % 26));
        n /= 26;
    }
    return s;
}

std::string roman(int n, bool upperCase) {
    if (n <= 0 || n >= 4000) return std::to_string(n);
    static const std::pair<int, const char*> parts[] = {{1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"},
                                                        {90, "xc"},  {50, "l"},   {40, "xl"}, {10, "x"},   {9, "ix"},
                                                        {5, "v"},    {4, "iv"},   {1, "i"}};
    std::string s;
    for (const auto& [v, t] : parts)
        while (n >= v) {
            s += t;
            n -= v;
        }
    if (upperCase) std::transform(s.begin(), s.end(), s.begin(), [](char c) { return static_cast<char>(c - 'a' + 'A'); });
    return s;
}

}  // namespace

// ---- the model ----

void RichText::normalize() {
    for (RichParagraph& p : paragraphs) {
        std::vector<RichRun> runs;
        for (RichRun& r : p.runs) {
            if (r.text.empty()) continue;
            if (!runs.empty() && runs.back().format == r.format) runs.back().text += r.text;
            else runs.push_back(std::move(r));
        }
        p.runs = std::move(runs);
    }
}

bool RichText::blank() const {
    for (const RichParagraph& p : paragraphs)
        for (const RichRun& r : p.runs)
            for (char c : r.text)
                if (c != ' ' && c != '\t' && c != '\n') return false;
    return true;
}

RichText readRtf(std::string_view markup) {
    if (!startsAsRtf(markup)) return readPlain(markup);
    return Reader(markup).read();
}

std::string writeRtf(const RichText& doc) { return Writer().write(doc); }

std::optional<std::string> writeRtfWithin(const RichText& doc, size_t maxChars) {
    std::string s = writeRtf(doc);
    if (s.size() > maxChars) return std::nullopt;
    return s;
}

std::string plainText(const RichText& doc) {
    std::string out;
    for (size_t i = 0; i < doc.paragraphs.size(); ++i) {
        if (i > 0) out += '\n';
        for (const RichRun& r : doc.paragraphs[i].runs) out += r.text;
    }
    return out;
}

std::string plainTextOfRtf(std::string_view markup) {
    if (!startsAsRtf(markup)) return std::string(markup);
    return plainText(readRtf(markup));
}

std::string listMarker(RichList list, int n) {
    switch (list) {
    case RichList::None: return {};
    case RichList::Bullet: return "\u2022";
    case RichList::Arabic: return std::to_string(n) + ".";
    case RichList::LowerLetter: return letters(n, 'a') + ".";
    case RichList::UpperLetter: return letters(n, 'A') + ".";
    case RichList::LowerRoman: return roman(n, false) + ".";
    case RichList::UpperRoman: return roman(n, true) + ".";
    }
    return {};
}

int replaceAll(RichText& doc, std::string_view find, std::string_view replacement, bool matchCase) {
    const std::u32string needle = codePoints(find);
    if (needle.empty()) return 0;
    auto fold = [&](char32_t c) -> char32_t {
        if (matchCase) return c;
        std::string one;
        appendUtf8(one, c);
        const std::u32string l = codePoints(lower(one));
        return l.size() == 1 ? l[0] : c;
    };
    std::u32string foldedNeedle;
    for (char32_t c : needle) foldedNeedle += fold(c);
    const std::u32string with = codePoints(replacement);
    int count = 0;
    for (RichParagraph& p : doc.paragraphs) {
        // The paragraph's characters with the run each comes from.
        std::u32string text;
        std::vector<size_t> runOf;
        for (size_t r = 0; r < p.runs.size(); ++r)
            for (char32_t c : codePoints(p.runs[r].text)) {
                text += c;
                runOf.push_back(r);
            }
        std::u32string folded;
        for (char32_t c : text) folded += fold(c);
        std::vector<RichRun> out;
        auto put = [&](std::u32string_view s, const RichFormat& f) {
            if (s.empty()) return;
            if (!out.empty() && out.back().format == f) out.back().text += utf8Of(s);
            else out.push_back({utf8Of(s), f});
        };
        bool changed = false;
        for (size_t i = 0; i < text.size();) {
            if (folded.compare(i, foldedNeedle.size(), foldedNeedle) == 0) {
                put(with, p.runs[runOf[i]].format);
                i += foldedNeedle.size();
                ++count;
                changed = true;
                continue;
            }
            put(std::u32string_view(&text[i], 1), p.runs[runOf[i]].format);
            ++i;
        }
        if (changed) p.runs = std::move(out);
    }
    return count;
}

const std::vector<RichCharset>& richCharsets() {
    static const std::vector<RichCharset> sets{
        {"Western", 0},   {"Central European", 238}, {"Cyrillic", 204}, {"Greek", 161},
        {"Turkish", 162}, {"Baltic", 186},           {"Hebrew", 177},   {"Arabic", 178},
        {"Vietnamese", 163}, {"Thai", 222},          {"Symbol", 2},
    };
    return sets;
}

const std::vector<RichColor>& richColors() {
    static const std::vector<RichColor> colors{
        {"Automatic", 0, kAutoColor}, {"Black", 1, 0x000000}, {"Maroon", 2, 0x800000}, {"Green", 3, 0x008000},
        {"Olive", 4, 0x808000},       {"Navy", 5, 0x000080},  {"Purple", 6, 0x800080}, {"Teal", 7, 0x008080},
        {"Gray", 8, 0x808080},        {"Silver", 9, 0xC0C0C0}, {"Red", 10, 0xFF0000},  {"Lime", 11, 0x00FF00},
        {"Yellow", 12, 0xFFFF00},     {"Blue", 13, 0x0000FF}, {"Fuchia", 14, 0xFF00FF}, {"Aqua", 15, 0x00FFFF},
        {"White", 16, 0xFFFFFF},
    };
    return colors;
}

const std::vector<int>& richFontSizes() {
    static const std::vector<int> sizes{8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
    return sizes;
}

}  // namespace dh::rt
