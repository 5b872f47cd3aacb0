// Rich text laid out on a page. See rich_text_layout.h.
#include "platform/report/rich_text_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/report/fonts.h"

namespace dh::report {

namespace {

constexpr double kMmPerTwip = 25.4 / 1440;
constexpr double kDefaultTab = 12.7;  // mm: every half inch
constexpr double kMarkerGap = 1.5;    // mm between a list marker and the text
constexpr double kEps = 1e-6;

// A piece of a line: a word (or part of one) in one font, a run of blanks,
// or a tab.
struct Atom {
    enum Kind { Word, Blank, Tab } kind = Word;
    std::string text;
    const rt::RichFormat* format = nullptr;
    Font font;
    double width = 0;
    double x = 0;  // from the box's left edge
};

bool sameFont(const Font& a, const Font& b) {
    return a.name == b.name && a.size == b.size && a.bold == b.bold && a.italic == b.italic &&
           a.underline == b.underline && a.color == b.color;
}

// One character of UTF-8 text at i and its length.
size_t charLength(const std::string& s, size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    size_t n = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 1;
    return std::min(n, s.size() - i);
}

class ParagraphLayout {
public:
    ParagraphLayout(const rt::RichParagraph& p, const std::string& marker, double x, double width, RichLayout& out)
        : p_(p), x_(x), width_(width), out_(out) {
        left_ = std::max(0.0, p.leftIndent * kMmPerTwip);
        right_ = std::max(0.0, p.rightIndent * kMmPerTwip);
        const double first = std::clamp(left_ + p.firstIndent * kMmPerTwip, 0.0, std::max(0.0, width_ - right_));
        static const rt::RichFormat plain;
        const rt::RichFormat& f0 = p.runs.empty() ? plain : p.runs.front().format;
        emptyFont_ = fontOf(f0);
        lineStart_ = first;
        if (!marker.empty()) {
            Atom m;
            m.text = marker;
            m.font = fontOf(f0);
            m.font.underline = false;
            m.width = textWidth(marker, m.font);
            m.x = first;
            line_.push_back(m);
            lineStart_ = std::max(left_, first + m.width + kMarkerGap);
            markerAtoms_ = 1;
            wordStart_ = 1;
        }
        cursor_ = lineStart_;
    }

    void run() {
        for (const rt::RichRun& r : p_.runs) {
            const Font font = fontOf(r.format);
            const std::string& t = r.text;
            size_t i = 0;
            while (i < t.size()) {
                const char c = t[i];
                if (c == '\n') {
                    endLine(true);  // a line ended by a break is not spread
                    ++i;
                    continue;
                }
                if (c == '\t') {
                    tab(r.format, font);
                    ++i;
                    continue;
                }
                size_t j = i;
                if (c == ' ') {
                    while (j < t.size() && t[j] == ' ') ++j;
                    blank(t.substr(i, j - i), r.format, font);
                } else {
                    while (j < t.size() && t[j] != ' ' && t[j] != '\t' && t[j] != '\n') j += charLength(t, j);
                    word(t.substr(i, j - i), r.format, font);
                }
                i = j;
            }
        }
        endLine(true);
    }

private:
    double lineEnd() const { return std::max(lineStart_, width_ - right_); }

    void blank(const std::string& s, const rt::RichFormat& f, const Font& font) {
        Atom a;
        a.kind = Atom::Blank;
        a.text = s;
        a.format = &f;
        a.font = font;
        a.width = textWidth(s, font);
        a.x = cursor_;
        cursor_ += a.width;
        line_.push_back(std::move(a));
        wordStart_ = line_.size();
    }

    void tab(const rt::RichFormat& f, const Font& font) {
        double stop = -1;
        for (int t : p_.tabs) {
            const double at = t * kMmPerTwip;
            if (at > cursor_ + kEps) {
                stop = at;
                break;
            }
        }
        if (stop < 0) stop = (std::floor(cursor_ / kDefaultTab + kEps) + 1) * kDefaultTab;
        if (stop > lineEnd() + kEps && hasText()) {
            endLine(false);
            return tab(f, font);
        }
        Atom a;
        a.kind = Atom::Tab;
        a.format = &f;
        a.font = font;
        a.x = cursor_;
        a.width = std::max(0.0, stop - cursor_);
        cursor_ = stop;
        line_.push_back(std::move(a));
        wordStart_ = line_.size();
    }

    // A word, or the part of one in this run (a word may change font in
    // its middle: its parts break together).
    void word(const std::string& s, const rt::RichFormat& f, const Font& font) {
        const double w = textWidth(s, font);
        if (cursor_ + w > lineEnd() + kEps) {
            // The whole word (with its parts in earlier runs) goes to the next line.
            std::vector<Atom> carried(line_.begin() + static_cast<long>(wordStart_), line_.end());
            const bool alone = wordStart_ <= static_cast<size_t>(markerAtoms_) ||
                               std::all_of(line_.begin() + markerAtoms_, line_.begin() + static_cast<long>(wordStart_),
                                           [](const Atom& a) { return a.kind == Atom::Blank; });
            if (!alone) {
                line_.erase(line_.begin() + static_cast<long>(wordStart_), line_.end());
                endLine(false);
                for (Atom& a : carried) {
                    a.x = cursor_;
                    cursor_ += a.width;
                    line_.push_back(std::move(a));
                }
                wordStart_ = 0;
            }
            if (cursor_ + w > lineEnd() + kEps) return cut(s, f, font);
        }
        put(s, f, font, w);
    }

    void put(const std::string& s, const rt::RichFormat& f, const Font& font, double w) {
        Atom a;
        a.text = s;
        a.format = &f;
        a.font = font;
        a.width = w;
        a.x = cursor_;
        cursor_ += w;
        line_.push_back(std::move(a));
    }

    // A word wider than the room left on an otherwise empty line: as many
    // characters as fit on each line.
    void cut(const std::string& s, const rt::RichFormat& f, const Font& font) {
        size_t i = 0;
        while (i < s.size()) {
            size_t j = i;
            double w = 0;
            while (j < s.size()) {
                const size_t n = charLength(s, j);
                const double cw = textWidth(s.substr(j, n), font);
                if (cursor_ + w + cw > lineEnd() + kEps && (j > i || hasText())) break;
                w += cw;
                j += n;
            }
            if (j == i) {
                endLine(false);
                continue;
            }
            put(s.substr(i, j - i), f, font, w);
            i = j;
            if (i < s.size()) endLine(false);
        }
    }

    bool hasText() const {
        for (size_t k = static_cast<size_t>(markerAtoms_); k < line_.size(); ++k)
            if (line_[k].kind != Atom::Blank) return true;
        return false;
    }

    // Places the line's atoms: aligned, on one baseline, below the lines
    // before it. `last`: the paragraph's last line or one ended by a line
    // break (not spread when both edges are asked).
    void endLine(bool last) {
        // Blanks at the end of a line take no room.
        size_t n = line_.size();
        while (n > static_cast<size_t>(markerAtoms_) && line_[n - 1].kind == Atom::Blank) --n;
        double lineAscent = 0, lineHeight = 0;
        for (size_t k = 0; k < line_.size(); ++k) {
            lineAscent = std::max(lineAscent, ascent(line_[k].font));
            lineHeight = std::max(lineHeight, report::lineHeight(line_[k].font));
        }
        if (line_.empty()) {
            lineAscent = ascent(emptyFont_);
            lineHeight = report::lineHeight(emptyFont_);
        }
        const double used = n > 0 ? line_[n - 1].x + line_[n - 1].width : lineStart_;
        const double room = std::max(0.0, lineEnd() - used);
        double shift = 0, perGap = 0;
        size_t gaps = 0;
        // A line with a tab is not spread: tab stops are places.
        const bool tabbed = std::any_of(line_.begin(), line_.begin() + static_cast<long>(n),
                                        [](const Atom& a) { return a.kind == Atom::Tab; });
        switch (p_.align) {
        case rt::RichAlign::Center: shift = room / 2; break;
        case rt::RichAlign::Right: shift = room; break;
        case rt::RichAlign::Justify:
            if (!last && !tabbed) {
                for (size_t k = static_cast<size_t>(markerAtoms_); k < n; ++k)
                    if (line_[k].kind == Atom::Blank) ++gaps;
                if (gaps > 0) perGap = room / static_cast<double>(gaps);
            }
            break;
        default: break;
        }
        const double top = out_.height;
        double extra = shift;
        // Adjacent words and blanks of one font print as one item, unless
        // the words are spread.
        Item pending;
        bool open = false;
        auto flush = [&] {
            if (!open) return;
            out_.items.push_back(std::move(pending));
            pending = Item{};
            open = false;
        };
        for (size_t k = 0; k < n; ++k) {
            const Atom& a = line_[k];
            if (a.kind == Atom::Blank && perGap > 0) {
                flush();
                extra += perGap;
                continue;
            }
            if (a.kind == Atom::Tab) {
                flush();
                continue;
            }
            // A list marker stays where the indent puts it.
            const double ax = x_ + a.x + (k < static_cast<size_t>(markerAtoms_) ? 0 : extra);
            const double ay = top + lineAscent - ascent(a.font);
            if (a.format && a.format->highlight != rt::kAutoColor) {
                flush();
                Item box;
                box.kind = ItemKind::Box;
                box.x = ax;
                box.y = top;
                box.w = a.width;
                box.h = lineHeight;
                box.penWidth = 0.01;
                box.penColor = static_cast<uint32_t>(a.format->highlight);
                box.filled = true;
                box.fillColor = static_cast<uint32_t>(a.format->highlight);
                out_.items.push_back(std::move(box));
            }
            if (open && sameFont(pending.font, a.font) && std::abs(pending.y - ay) < kEps && perGap == 0 &&
                std::abs(pending.x + pending.w - ax) < kEps &&
                !(a.format && a.format->highlight != rt::kAutoColor)) {
                pending.text += a.text;
                pending.w += a.width;
                continue;
            }
            flush();
            if (a.kind == Atom::Blank) continue;  // a blank starts no item
            pending.kind = ItemKind::Text;
            pending.text = a.text;
            pending.font = a.font;
            pending.align = Align::Left;
            pending.x = pending.textX = ax;
            pending.y = ay;
            pending.w = a.width;
            pending.h = report::lineHeight(a.font);
            open = true;
            if (a.format && a.format->highlight != rt::kAutoColor) flush();
        }
        flush();
        out_.height = top + lineHeight;
        line_.clear();
        markerAtoms_ = 0;
        wordStart_ = 0;
        lineStart_ = left_;
        cursor_ = left_;
    }

    const rt::RichParagraph& p_;
    double x_, width_;
    RichLayout& out_;
    double left_ = 0, right_ = 0, lineStart_ = 0, cursor_ = 0;
    Font emptyFont_;
    std::vector<Atom> line_;
    size_t wordStart_ = 0;  // the atom where the word being read starts
    int markerAtoms_ = 0;
};

}  // namespace

Font fontOf(const rt::RichFormat& f) {
    Font font(f.font, f.halfPoints / 2.0, f.bold, f.italic);
    font.underline = f.underline;
    font.color = f.color == rt::kAutoColor ? kBlack : static_cast<uint32_t>(f.color);
    return font;
}

RichLayout layRichText(const rt::RichText& doc, double x, double y, double width) {
    RichLayout out;
    rt::RichList kind = rt::RichList::None;
    int number = 0;
    for (const rt::RichParagraph& p : doc.paragraphs) {
        number = p.list == kind ? number + 1 : 1;
        kind = p.list;
        ParagraphLayout(p, rt::listMarker(p.list, number), x, width, out).run();
    }
    for (Item& it : out.items) it.y += y;
    return out;
}

}  // namespace dh::report
