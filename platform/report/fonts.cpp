#include "platform/report/fonts.h"

#include <array>
#include <unordered_map>

#include "platform/report/font_metrics_data.h"
#include "platform/rt/text.h"

namespace dh::report {
namespace {

constexpr double kMmPerPoint = 25.4 / 72.0;

std::string lowered(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return r;
}

const detail::FaceMetrics& faceOf(const Font& f) {
    int idx = static_cast<int>(familyOf(f.name)) * 4 + (f.bold ? 1 : 0) + (f.italic ? 2 : 0);
    return detail::kFaces[idx];
}

// Index of a code point in the width tables, -1 when not there.
int indexOf(unsigned cp) {
    static const std::unordered_map<unsigned, int> map = [] {
        std::unordered_map<unsigned, int> m;
        for (unsigned i = 0; i < detail::kCodePointCount; ++i) m.emplace(detail::kCodePoints[i], static_cast<int>(i));
        return m;
    }();
    if (cp >= 32 && cp < 127) return static_cast<int>(cp - 32);  // ASCII comes first, in order
    auto it = map.find(cp);
    return it == map.end() ? -1 : it->second;
}

// Decodes the next UTF-8 character at s[i], advancing i; bad bytes read as themselves.
unsigned nextCodePoint(std::string_view s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    unsigned cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    ++i;
    for (int k = 0; k < extra && i < s.size(); ++k, ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    return cp;
}

double advanceUnits(const detail::FaceMetrics& face, unsigned cp) {
    int idx = indexOf(cp);
    if (idx < 0 || face.advances[idx] == 0) idx = 'n' - 32;
    return face.advances[idx];
}

}  // namespace

FontFamily familyOf(std::string_view windowsName) {
    std::string n = lowered(rt::trim(windowsName));
    if (n == "times new roman" || n == "times" || n == "serif" || n.rfind("liberation serif", 0) == 0)
        return FontFamily::Serif;
    if (n == "courier new" || n == "courier" || n == "monospace" || n == "fixedsys" || n == "lucida console" ||
        n.rfind("liberation mono", 0) == 0)
        return FontFamily::Mono;
    if (n == "arial narrow" || n.rfind("liberation sans narrow", 0) == 0) return FontFamily::Narrow;
    return FontFamily::Sans;
}

std::string familyName(FontFamily f) {
    switch (f) {
        case FontFamily::Serif: return "Liberation Serif";
        case FontFamily::Mono: return "Liberation Mono";
        case FontFamily::Narrow: return "Liberation Sans Narrow";
        case FontFamily::Sans: break;
    }
    return "Liberation Sans";
}

double textWidth(std::string_view text, const Font& font) {
    const auto& face = faceOf(font);
    double units = 0;
    for (size_t i = 0; i < text.size();) units += advanceUnits(face, nextCodePoint(text, i));
    return units / face.unitsPerEm * font.size * kMmPerPoint;
}

double lineHeight(const Font& font) {
    const auto& face = faceOf(font);
    return static_cast<double>(face.ascent + face.descent) / face.unitsPerEm * font.size * kMmPerPoint;
}

double ascent(const Font& font) {
    const auto& face = faceOf(font);
    return static_cast<double>(face.ascent) / face.unitsPerEm * font.size * kMmPerPoint;
}

std::vector<std::string> wrapText(std::string_view text, const Font& font, double width) {
    std::vector<std::string> lines;
    const auto& face = faceOf(font);
    const double scale = font.size * kMmPerPoint / face.unitsPerEm;
    size_t start = 0;
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        std::string_view para = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        // Break one paragraph into lines.
        size_t lineStart = 0;
        while (lineStart < para.size() || (lineStart == 0 && para.empty())) {
            if (para.empty()) { lines.emplace_back(); break; }
            double w = 0;
            size_t i = lineStart, lastBreak = std::string_view::npos, fitEnd = lineStart;
            bool overflow = false;
            while (i < para.size()) {
                size_t before = i;
                unsigned cp = nextCodePoint(para, i);
                w += advanceUnits(face, cp) * scale;
                if (cp == ' ') lastBreak = before;
                if (w > width + 1e-9 && cp != ' ') {
                    overflow = true;
                    fitEnd = before;
                    break;
                }
            }
            size_t end, next;
            if (!overflow) {
                end = next = para.size();
            } else if (lastBreak != std::string_view::npos && lastBreak > lineStart) {
                end = lastBreak;
                next = lastBreak + 1;
            } else {
                end = next = fitEnd > lineStart ? fitEnd : i;  // cut inside a word (at least one character)
            }
            lines.push_back(rt::clip(para.substr(lineStart, end - lineStart)));
            lineStart = next;
            while (overflow && lineStart < para.size() && para[lineStart] == ' ') ++lineStart;
        }
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    // A text ending in a line break, or an empty text, leaves no empty last line.
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

}  // namespace dh::report
