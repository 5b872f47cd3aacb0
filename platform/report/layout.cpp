#include "platform/report/layout.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/report/barcode.h"
#include "platform/report/fonts.h"
#include "platform/report/rich_text_layout.h"
#include "platform/rt/rich_text.h"
#include "platform/rt/text.h"

namespace dh::report {
namespace {

constexpr double kEps = 1e-6;

// Every band of the report with the group it belongs to (-1: none).
template <class F>
void forEachBand(Report& r, F f) {
    f(r.form, -1);
    f(r.pageHeader, -1);
    f(r.pageFooter, -1);
    for (size_t g = 0; g < r.groups.size(); ++g) {
        f(r.groups[g].header, static_cast<int>(g));
        f(r.groups[g].footer, static_cast<int>(g));
    }
    f(r.detail, -1);
    f(r.total, -1);
}

// The 13 digits of an EAN-13 written for a bar-code font (16 characters:
// the leading digit as the character 35 + d, "!", six digits as '0'..'9'
// or 'A'..'J', "-", six digits as 'a'..'j', "!"), or "" when `s` is not
// such a string. The bars drawn from the digits are the ones the font
// draws, since the font string's left-hand sets follow the leading digit.
std::string digitsOfEan13FontString(const std::string& s) {
    if (s.size() != 16 || s[1] != '!' || s[8] != '-' || s[15] != '!') return {};
    if (s[0] < '#' || s[0] > ',') return {};
    std::string digits(1, static_cast<char>('0' + (s[0] - '#')));
    for (size_t i = 2; i < 8; ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9') digits += c;
        else if (c >= 'A' && c <= 'J') digits += static_cast<char>('0' + (c - 'A'));
        else return {};
    }
    for (size_t i = 9; i < 15; ++i) {
        const char c = s[i];
        if (c < 'a' || c > 'j') return {};
        digits += static_cast<char>('0' + (c - 'a'));
    }
    return digits;
}

bool isPlainField(const Control& c) {
    if (c.kind == ControlKind::RichText) return true;
    return c.kind == ControlKind::Field && c.total == TotalKind::None && !c.pageNumber;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

// A running total: a sum kept in the type of the values summed (whole
// numbers, doubles or exact decimals) and a count.
struct Layout::Acc {
    enum class Kind { None, Int, Dbl, Dec } kind = Kind::None;
    long long i = 0;
    double d = 0;
    rt::Decimal x;
    long long count = 0;
    TotalReset reset = TotalReset::Report;
    int group = -1;

    void add(const Value& v) {
        ++count;
        if (const auto* p = std::get_if<long long>(&v)) {
            if (kind == Kind::None || kind == Kind::Int) { kind = Kind::Int; i += *p; }
            else if (kind == Kind::Dbl) d += static_cast<double>(*p);
            else x += rt::Decimal(*p);
        } else if (const auto* p = std::get_if<double>(&v)) {
            if (kind == Kind::None || kind == Kind::Int) { d = static_cast<double>(i) + *p; kind = Kind::Dbl; }
            else if (kind == Kind::Dbl) d += *p;
            else x += rt::Decimal::fromDouble(*p);
        } else if (const auto* p = std::get_if<rt::Decimal>(&v)) {
            if (kind == Kind::None || kind == Kind::Int) { x = rt::Decimal(i) + *p; kind = Kind::Dec; }
            else if (kind == Kind::Dbl) d += p->toDouble();
            else x += *p;
        }
    }
    Value sum() const {
        switch (kind) {
            case Kind::Dbl: return d;
            case Kind::Dec: return x;
            default: return i;
        }
    }
    void clear() { kind = Kind::None; i = 0; d = 0; x = rt::Decimal(); count = 0; }
};

Layout::Layout(Report& report) : r_(report) {
    doc_.name = r_.name;
    doc_.info = r_.info;
    if (doc_.info.subject.empty()) doc_.info.subject = r_.name;
    doc_.copies = r_.copies < 1 ? 1 : r_.copies;
    const int innermost = static_cast<int>(r_.groups.size()) - 1;
    forEachBand(r_, [&](Band& b, int group) {
        for (Control& c : b.controls) {
            if (c.kind != ControlKind::Field || c.total == TotalKind::None) continue;
            auto a = std::make_unique<Acc>();
            a->reset = c.reset;
            a->group = group >= 0 ? group : innermost;
            acc_.emplace(&c, std::move(a));
        }
    });
}

Layout::~Layout() = default;

int Layout::currentPageNumber() const {
    int n = static_cast<int>(doc_.pages.size());
    return r_.firstPageNumber + (pageOpen_ ? n - 1 : n);
}

bool Layout::dynamic(const Band& band) const {
    for (const Control& c : band.controls)
        if (c.kind == ControlKind::Field && (c.total != TotalKind::None || c.pageNumber)) return true;
    return false;
}

// ---- rendering a band into items relative to its top-left corner ----

std::string Layout::controlText(const Control& c, const Snap* snap, size_t index) {
    if (c.kind == ControlKind::Text) return c.text;
    if (c.pageNumber) return formatValue(static_cast<long long>(currentPageNumber()), c.picture);
    if (c.total != TotalKind::None) {
        const Acc& a = *acc_.at(&c);
        return formatValue(c.total == TotalKind::Count ? Value(a.count) : a.sum(), c.picture);
    }
    if (snap && snap->valid) return snap->texts[index];
    return c.value ? formatValue(c.value(), c.picture) : std::string();
}

Layout::Rendered Layout::render(const Band& band, const Snap* snap) {
    Rendered out;
    out.height = band.height;
    for (size_t i = 0; i < band.controls.size(); ++i) {
        const Control& c = band.controls[i];
        bool hidden = snap && snap->valid ? snap->hidden[i] != 0 : c.hidden;
        if (!hidden) renderControl(c, snap, i, out);
    }
    return out;
}

void Layout::renderControl(const Control& c, const Snap* snap, size_t index, Rendered& out) {
    switch (c.kind) {
        case ControlKind::Text:
        case ControlKind::Field: {
            const Font& font = c.font ? *c.font : r_.font;
            std::string s = rt::clip(controlText(c, snap, index));
            std::vector<std::string> lines;
            if (c.wrap && c.w > 0) {
                lines = wrapText(s, font, c.w);
            } else {
                if (c.align != Align::Left) s = rt::trim(s);
                lines.push_back(std::move(s));
            }
            const double lh = lineHeight(font);
            for (size_t k = 0; k < lines.size(); ++k) {
                if (lines[k].empty()) continue;
                Item it;
                it.kind = ItemKind::Text;
                it.text = std::move(lines[k]);
                it.font = font;
                it.align = c.align;
                double tw = textWidth(it.text, font);
                it.x = c.x;
                it.y = c.y + lh * static_cast<double>(k);
                it.w = c.w > 0 ? c.w : tw;
                it.h = lh;
                it.textX = c.align == Align::Left ? it.x
                           : c.align == Align::Right ? it.x + it.w - tw
                                                     : it.x + (it.w - tw) / 2;
                out.items.push_back(std::move(it));
            }
            if (c.wrap) out.height = std::max(out.height, c.y + lh * static_cast<double>(lines.size()));
            break;
        }
        case ControlKind::Line:
        case ControlKind::Box: {
            Item it;
            it.kind = c.kind == ControlKind::Line ? ItemKind::Line : ItemKind::Box;
            it.x = c.x; it.y = c.y; it.w = c.w; it.h = c.h;
            it.penWidth = c.penWidth;
            it.penColor = c.penColor;
            if (c.fill) { it.filled = true; it.fillColor = *c.fill; }
            out.items.push_back(std::move(it));
            break;
        }
        case ControlKind::RichText: {
            const RichLayout rl = layRichText(rt::readRtf(controlText(c, snap, index)), c.x, c.y, c.w);
            out.items.insert(out.items.end(), rl.items.begin(), rl.items.end());
            out.height = std::max(out.height, c.y + rl.height);
            break;
        }
        case ControlKind::Image: addImage(c, out); break;
        case ControlKind::Barcode: addBarcode(c, out); break;
    }
}

void Layout::addImage(const Control& c, Rendered& out) {
    std::shared_ptr<const std::string> bytes;
    if (c.imageBytes) {
        std::string b = c.imageBytes();
        if (!b.empty()) bytes = std::make_shared<const std::string>(std::move(b));
    } else if (c.imageFile) {
        std::string path = rt::clip(c.imageFile());
        if (!path.empty()) {
            auto it = imageCache_.find(path);
            if (it == imageCache_.end()) {
                std::string b = readFile(path);
                it = imageCache_.emplace(path, b.empty() ? nullptr : std::make_shared<const std::string>(std::move(b))).first;
            }
            bytes = it->second;
        }
    }
    if (!bytes) return;  // no picture or no such file: the place stays empty
    auto [pw, ph] = imagePixelSize(*bytes);
    Item it;
    it.kind = ItemKind::Image;
    it.x = c.x; it.y = c.y; it.w = c.w; it.h = c.h;
    if (pw > 0 && ph > 0) {
        // A missing side follows from the picture's proportions; none given: 96 pixels an inch.
        if (it.w <= 0 && it.h <= 0) { it.w = pw * 25.4 / 96; it.h = ph * 25.4 / 96; }
        else if (it.h <= 0) it.h = it.w * ph / pw;
        else if (it.w <= 0) it.w = it.h * pw / ph;
    }
    it.image = std::move(bytes);
    out.items.push_back(std::move(it));
}

void Layout::addBarcode(const Control& c, Rendered& out) {
    std::string code = c.value ? rt::clip(formatValue(c.value(), c.picture)) : rt::clip(c.text);
    BarPattern p;
    std::string name;
    try {
        if (c.symbology == Symbology::Code39) {
            if (code.size() >= 2 && code.front() == '!' && code.back() == '!') code = code.substr(1, code.size() - 2);
            p = code39(code);
            name = "CODE39";
        } else {
            if (code.empty()) return;  // no code, no symbol
            if (std::string digits = digitsOfEan13FontString(code); !digits.empty()) code = digits;
            p = ean13(code);
            name = "EAN13";
        }
    } catch (const BarcodeError&) {
        return;  // a code the symbology cannot carry prints no symbol
    }
    const Font& font = c.font ? *c.font : r_.font;
    const double textH = c.showText ? lineHeight(font) : 0;
    const double barH = std::max(c.h - textH, c.h * 0.5);
    const double mw = c.w / static_cast<double>(p.modules.size());
    Item bars;
    bars.kind = ItemKind::Bars;
    bars.x = c.x; bars.y = c.y; bars.w = c.w; bars.h = barH;
    bars.code = name + " " + code;
    for (size_t i = 0; i < p.modules.size();) {
        if (p.modules[i] != '1') { ++i; continue; }
        size_t j = i;
        while (j < p.modules.size() && p.modules[j] == '1') ++j;
        bars.bars.push_back({c.x + mw * static_cast<double>(i), c.y, mw * static_cast<double>(j - i), barH});
        i = j;
    }
    out.items.push_back(std::move(bars));
    if (c.showText) {
        Item t;
        t.kind = ItemKind::Text;
        t.text = p.text;
        t.font = font;
        t.align = Align::Center;
        t.x = c.x; t.y = c.y + barH; t.w = c.w; t.h = textH;
        t.textX = c.x + (c.w - textWidth(p.text, font)) / 2;
        out.items.push_back(std::move(t));
    }
}

// ---- placing bands on pages ----

void Layout::addItems(const std::vector<Item>& items, double dx, double dy) {
    auto& page = doc_.pages.back().items;
    for (Item it : items) {
        it.x += dx; it.y += dy; it.textX += dx;
        for (Rect& b : it.bars) { b.x += dx; b.y += dy; }
        page.push_back(std::move(it));
    }
}

void Layout::startPage() {
    Page p;
    p.number = r_.firstPageNumber + static_cast<int>(doc_.pages.size());
    p.width = r_.paper.width;
    p.height = r_.paper.height;
    doc_.pages.push_back(std::move(p));
    pageOpen_ = true;
    breakPending_ = false;
    labelCol_ = 0;
    labelRows_ = 0;
    cursor_ = r_.paper.top;
    bodyBottom_ = r_.paper.top + r_.paper.areaHeight() - (r_.pageFooter.hidden ? 0 : r_.pageFooter.height);
    if (!r_.form.hidden) addItems(render(r_.form, nullptr).items, r_.paper.left, r_.paper.top);
    if (!r_.pageHeader.hidden) {
        Rendered h = render(r_.pageHeader, nullptr);
        addItems(h.items, r_.paper.left, cursor_);
        cursor_ += h.height;
    }
    contentTop_ = cursor_;
}

void Layout::endPage() {
    if (!pageOpen_) return;
    if (!r_.pageFooter.hidden) {
        Rendered f = render(r_.pageFooter, nullptr);
        addItems(f.items, r_.paper.left, r_.paper.top + r_.paper.areaHeight() - r_.pageFooter.height);
    }
    resetTotals(TotalReset::Page, -1);
    pageOpen_ = false;
}

void Layout::pageBreak() {
    if (pageOpen_) breakPending_ = true;
}

void Layout::ensureRoom(double h) {
    if (pageOpen_ && breakPending_) endPage();
    if (!pageOpen_) { startPage(); return; }
    if (cursor_ + h > bodyBottom_ + kEps && cursor_ > contentTop_ + kEps) {
        endPage();
        startPage();
    }
}

void Layout::endLabelRow() {
    if (!r_.labels.enabled() || labelCol_ == 0) return;
    labelCol_ = 0;
    ++labelRows_;
    cursor_ += r_.labels.height + r_.labels.vGap;
}

void Layout::placeFlow(Rendered r) {
    ensureRoom(r.height);
    if (cursor_ + r.height <= bodyBottom_ + kEps) {
        addItems(r.items, r_.paper.left, cursor_);
        cursor_ += r.height;
        return;
    }
    // Taller than the room of an empty page: split between its items, each
    // item on the page where it fits whole.
    double shift = 0;
    std::vector<Item> rest = std::move(r.items);
    for (;;) {
        std::vector<Item> now, later;
        const double avail = bodyBottom_ - cursor_;
        for (Item& it : rest) {
            double bottom = it.y - shift + std::max(it.h, 0.0);
            (bottom <= avail + kEps ? now : later).push_back(std::move(it));
        }
        if (now.empty() && !later.empty() && cursor_ <= contentTop_ + kEps) {
            // Not even one item fits an empty page: put the topmost one here anyway.
            auto top = std::min_element(later.begin(), later.end(), [](const Item& a, const Item& b) { return a.y < b.y; });
            now.push_back(std::move(*top));
            later.erase(top);
        }
        addItems(now, r_.paper.left, cursor_ - shift);
        if (later.empty()) {
            cursor_ = std::min(cursor_ + r.height - shift, bodyBottom_);
            return;
        }
        endPage();
        startPage();
        shift = std::min_element(later.begin(), later.end(), [](const Item& a, const Item& b) { return a.y < b.y; })->y;
        rest = std::move(later);
    }
}

int Layout::labelsAcross() const {
    const LabelSheet& L = r_.labels;
    if (L.across > 0) return L.across;
    return std::max(1, static_cast<int>(std::floor((r_.paper.areaWidth() + L.hGap + kEps) / (L.width + L.hGap))));
}

void Layout::makeLabelRoom() {
    const LabelSheet& L = r_.labels;
    if (pageOpen_ && breakPending_) endPage();
    if (!pageOpen_) { startPage(); return; }
    if (labelCol_ != 0) return;
    bool full = (L.down > 0 && labelRows_ >= L.down) ||
                (cursor_ + L.height > bodyBottom_ + kEps && cursor_ > contentTop_ + kEps);
    if (full) {
        endPage();
        startPage();
    }
}

void Layout::placeLabel(Rendered r) {
    addItems(r.items, r_.paper.left + (r_.labels.width + r_.labels.hGap) * labelCol_, cursor_);
    if (++labelCol_ == labelsAcross()) endLabelRow();
}

void Layout::printBand(const Band& band, Role role) {
    if (band.hidden) return;
    const Snap* snap = nullptr;
    if (role == Role::Footer) {
        auto it = snaps_.find(&band);
        if (it != snaps_.end()) snap = &it->second;
    }
    Rendered rd = render(band, snap);
    const bool label = role == Role::Detail && r_.labels.enabled();
    // Room is made first, so that a band that moves to a new page shows that
    // page's number and a detail is added to the totals of the page it is on.
    if (label) {
        makeLabelRoom();
    } else {
        endLabelRow();
        ensureRoom(rd.height);
    }
    if (role == Role::Detail) accumulate();
    if (role == Role::Detail || dynamic(band)) rd = render(band, snap);
    if (label) placeLabel(std::move(rd));
    else placeFlow(std::move(rd));
    if (role == Role::Detail) {
        ++rowsPrinted_;
        snapshotFooters();
    }
    if (band.pageAfter) breakPending_ = true;
}

void Layout::accumulate() {
    for (auto& [c, a] : acc_) {
        if (c->total == TotalKind::Count) ++a->count;
        else a->add(c->value ? c->value() : Value());
    }
}

void Layout::resetTotals(TotalReset reset, int group) {
    for (auto& [c, a] : acc_)
        if (a->reset == reset && (reset != TotalReset::Group || a->group == group)) a->clear();
}

void Layout::snapshotFooters() {
    auto take = [&](const Band& b) {
        Snap& s = snaps_[&b];
        s.valid = true;
        s.texts.resize(b.controls.size());
        s.hidden.resize(b.controls.size());
        for (size_t i = 0; i < b.controls.size(); ++i) {
            const Control& c = b.controls[i];
            s.hidden[i] = c.hidden;
            if (isPlainField(c)) s.texts[i] = c.value ? formatValue(c.value(), c.picture) : std::string();
        }
    };
    for (const Group& g : r_.groups) take(g.footer);
    take(r_.total);
}

void Layout::closeGroups(size_t downTo) {
    for (size_t g = r_.groups.size(); g-- > downTo;) {
        printBand(r_.groups[g].footer, Role::Footer);
        resetTotals(TotalReset::Group, static_cast<int>(g));
    }
}

void Layout::row() {
    std::vector<Value> now;
    now.reserve(r_.groups.size());
    for (const Group& g : r_.groups) now.push_back(g.breakOn ? g.breakOn() : Value());
    size_t open = r_.groups.size();  // first level whose header prints
    if (!anyRow_) {
        open = 0;
    } else {
        for (size_t g = 0; g < now.size(); ++g)
            if (!(now[g] == lastBreak_[g])) { open = g; break; }
        closeGroups(open);
    }
    for (size_t g = open; g < r_.groups.size(); ++g) printBand(r_.groups[g].header, Role::Other);
    lastBreak_ = std::move(now);
    anyRow_ = true;
    printBand(r_.detail, Role::Detail);
}

void Layout::print(const Band& band) { printBand(band, Role::Other); }

Document Layout::finish() {
    if (anyRow_) closeGroups(0);
    if (anyRow_ || pageOpen_) printBand(r_.total, Role::Footer);
    endPage();
    Document d = std::move(doc_);
    doc_ = Document{};
    return d;
}

}  // namespace dh::report
