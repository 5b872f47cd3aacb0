#include "platform/report/page.h"

#include <cstdio>

namespace dh::report {
namespace {

std::string num(double v) {
    char buf[32];
    if (v > -0.05 && v < 0.05) v = 0;  // no "-0.0"
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

unsigned be16(const std::string& b, size_t i) {
    return (static_cast<unsigned char>(b[i]) << 8) | static_cast<unsigned char>(b[i + 1]);
}
unsigned le16(const std::string& b, size_t i) {
    return static_cast<unsigned char>(b[i]) | (static_cast<unsigned char>(b[i + 1]) << 8);
}
long le32(const std::string& b, size_t i) {
    return static_cast<long>(static_cast<int32_t>(le16(b, i) | (le16(b, i + 2) << 16)));
}

}  // namespace

std::string dumpPage(const Page& page, bool textOnly) {
    std::string out;
    for (const Item& it : page.items) {
        if (textOnly && it.kind != ItemKind::Text) continue;
        switch (it.kind) {
            case ItemKind::Text:
                out += "T " + num(it.textX) + " " + num(it.y) + " " + it.text;
                break;
            case ItemKind::Line:
                out += "L " + num(it.x) + " " + num(it.y) + " " + num(it.x + it.w) + " " + num(it.y + it.h);
                break;
            case ItemKind::Box:
                out += "B " + num(it.x) + " " + num(it.y) + " " + num(it.w) + " " + num(it.h);
                break;
            case ItemKind::Image:
                out += "I " + num(it.x) + " " + num(it.y) + " " + num(it.w) + " " + num(it.h);
                break;
            case ItemKind::Bars:
                out += "C " + num(it.x) + " " + num(it.y) + " " + num(it.w) + " " + num(it.h) + " " + it.code;
                break;
        }
        out += '\n';
    }
    return out;
}

std::pair<int, int> imagePixelSize(const std::string& b) {
    if (b.size() >= 24 && b.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0)
        return {static_cast<int>((be16(b, 16) << 16) | be16(b, 18)), static_cast<int>((be16(b, 20) << 16) | be16(b, 22))};
    if (b.size() >= 10 && (b.compare(0, 6, "GIF87a") == 0 || b.compare(0, 6, "GIF89a") == 0))
        return {static_cast<int>(le16(b, 6)), static_cast<int>(le16(b, 8))};
    if (b.size() >= 26 && b[0] == 'B' && b[1] == 'M') {
        long w = le32(b, 18), h = le32(b, 22);
        return {static_cast<int>(w < 0 ? -w : w), static_cast<int>(h < 0 ? -h : h)};
    }
    if (b.size() >= 4 && static_cast<unsigned char>(b[0]) == 0xFF && static_cast<unsigned char>(b[1]) == 0xD8) {
        // Walk the JPEG segments to the first start-of-frame marker.
        size_t i = 2;
        while (i + 9 < b.size()) {
            if (static_cast<unsigned char>(b[i]) != 0xFF) { ++i; continue; }
            unsigned char m = static_cast<unsigned char>(b[i + 1]);
            if (m == 0xFF) { ++i; continue; }
            if (m == 0xD8 || m == 0x01 || (m >= 0xD0 && m <= 0xD7)) { i += 2; continue; }
            if (m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC)
                return {static_cast<int>(be16(b, i + 7)), static_cast<int>(be16(b, i + 5))};
            i += 2 + be16(b, i + 2);
        }
    }
    return {0, 0};
}

}  // namespace dh::report
