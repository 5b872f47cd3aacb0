#include "platform/report/model.h"

#include <charconv>
#include <stdexcept>

#include "platform/rt/picture.h"

namespace dh::report {

Control text(double x, double y, std::string t, double w, double h) {
    Control c;
    c.kind = ControlKind::Text;
    c.x = x; c.y = y; c.w = w; c.h = h;
    c.text = std::move(t);
    return c;
}

Control field(double x, double y, double w, std::function<Value()> value, std::string picture) {
    Control c;
    c.kind = ControlKind::Field;
    c.x = x; c.y = y; c.w = w;
    c.value = std::move(value);
    c.picture = std::move(picture);
    return c;
}

Control richText(double x, double y, double w, std::function<Value()> markup) {
    Control c;
    c.kind = ControlKind::RichText;
    c.x = x; c.y = y; c.w = w;
    c.value = std::move(markup);
    return c;
}

Control pageNumber(double x, double y, double w, std::string picture) {
    Control c = field(x, y, w, nullptr, std::move(picture));
    c.pageNumber = true;
    return c;
}

Control line(double x1, double y1, double x2, double y2, double penWidth) {
    Control c;
    c.kind = ControlKind::Line;
    c.x = x1; c.y = y1; c.w = x2 - x1; c.h = y2 - y1;
    c.penWidth = penWidth;
    return c;
}

Control box(double x, double y, double w, double h, double penWidth) {
    Control c;
    c.kind = ControlKind::Box;
    c.x = x; c.y = y; c.w = w; c.h = h;
    c.penWidth = penWidth;
    return c;
}

Control imageFromFile(double x, double y, double w, double h, std::function<std::string()> path) {
    Control c;
    c.kind = ControlKind::Image;
    c.x = x; c.y = y; c.w = w; c.h = h;
    c.imageFile = std::move(path);
    return c;
}

Control imageFromBytes(double x, double y, double w, double h, std::function<std::string()> bytes) {
    Control c;
    c.kind = ControlKind::Image;
    c.x = x; c.y = y; c.w = w; c.h = h;
    c.imageBytes = std::move(bytes);
    return c;
}

Control barcode(double x, double y, double w, double h, Symbology s, std::function<Value()> value) {
    Control c;
    c.kind = ControlKind::Barcode;
    c.x = x; c.y = y; c.w = w; c.h = h;
    c.symbology = s;
    c.value = std::move(value);
    return c;
}

Control* Band::find(std::string_view controlName) {
    for (Control& c : controls)
        if (!c.name.empty() && c.name == controlName) return &c;
    return nullptr;
}

Group& Report::addGroup(std::string n, std::function<Value()> breakOn) {
    Group g;
    g.name = std::move(n);
    g.breakOn = std::move(breakOn);
    groups.push_back(std::move(g));
    return groups.back();
}

Control* Report::find(std::string_view controlName) {
    for (Band* b : {&form, &pageHeader, &pageFooter, &detail, &total})
        if (Control* c = b->find(controlName)) return c;
    for (Group& g : groups) {
        if (Control* c = g.header.find(controlName)) return c;
        if (Control* c = g.footer.find(controlName)) return c;
    }
    return nullptr;
}

void Report::show(std::string_view controlName, bool visible) {
    Control* c = find(controlName);
    if (!c) throw std::out_of_range("report " + name + " has no control " + std::string(controlName));
    c->hidden = !visible;
}

namespace {

// The kind of a picture by its first letter after an optional '@'.
char pictureKind(std::string_view picture) {
    if (!picture.empty() && picture.front() == '@') picture.remove_prefix(1);
    return picture.empty() ? '\0' : static_cast<char>(picture.front() | 0x20);
}

std::string plain(double v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

}  // namespace

std::string formatValue(const Value& v, std::string_view picture) {
    if (picture.empty()) {
        if (const auto* p = std::get_if<long long>(&v)) return std::to_string(*p);
        if (const auto* p = std::get_if<double>(&v)) return plain(*p);
        if (const auto* p = std::get_if<rt::Decimal>(&v)) return p->toString();
        if (const auto* p = std::get_if<std::string>(&v)) return *p;
        return {};
    }
    if (const auto* p = std::get_if<std::string>(&v)) return rt::format(std::string_view(*p), picture);
    if (std::holds_alternative<std::monostate>(v)) return rt::format(std::string_view(), picture);
    if (pictureKind(picture) == 's') return rt::format(std::string_view(formatValue(v, {})), picture);
    if (const auto* p = std::get_if<long long>(&v)) return rt::format(*p, picture);
    if (const auto* p = std::get_if<double>(&v)) return rt::format(*p, picture);
    return rt::format(std::get<rt::Decimal>(v), picture);
}

}  // namespace dh::report
