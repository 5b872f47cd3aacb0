// Table definitions, fields, keys and record buffers.
#include "platform/db/table.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

#include "platform/rt/number.h"
#include "platform/rt/text.h"

namespace dh::db {

namespace {

// Plain text of a double: no exponent for ordinary amounts, no trailing zeros.
std::string plainDouble(double v) {
    if (v == 0) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    std::string s = buf;
    if (s.find('e') == std::string::npos) return s;
    std::snprintf(buf, sizeof buf, "%.10f", v);
    s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

double sqlToDouble(const SqlValue& v) {
    switch (v.index()) {
        case 1: return static_cast<double>(std::get<int64_t>(v));
        case 2: return std::get<double>(v);
        case 3: return rt::toNumber(std::get<std::string>(v));
        case 4: return rt::toNumber(std::get<Numeric>(v).text);
        default: return 0;
    }
}

std::string sqlToText(const SqlValue& v) {
    switch (v.index()) {
        case 1: return std::to_string(std::get<int64_t>(v));
        case 2: return plainDouble(std::get<double>(v));
        case 3: return std::get<std::string>(v);
        case 4: return std::get<Numeric>(v).text;
        case 5: {
            const auto& b = std::get<Blob>(v);
            return std::string(b.begin(), b.end());
        }
        default: return {};
    }
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return rt::upper(a) == rt::upper(b);
    for (size_t i = 0; i < a.size(); ++i) {
        const auto ca = static_cast<unsigned char>(a[i]);
        const auto cb = static_cast<unsigned char>(b[i]);
        if (ca >= 0x80 || cb >= 0x80) return rt::upper(a) == rt::upper(b);
        if (std::toupper(ca) != std::toupper(cb)) return false;
    }
    return true;
}

}  // namespace

// ---- TableInfo ----

std::string TableInfo::currentName() const {
    if (nameGlobal) return rt::trim(nameGlobal());
    return name;
}

std::string TableInfo::currentOwner() const { return owner ? rt::clip(owner()) : std::string(); }

// ---- Field ----

Field::Field(Table* table, const char* name, FieldType type, int size, int places)
    : table_(table), name_(name), column_(name), type_(type), size_(size), places_(places) {
    table_->addField(this);
}

Field::Field(Table* table, const char* name, BlobTag)
    : table_(table), name_(name), column_(name), type_(FieldType::Blob), size_(0), places_(0) {
    table_->addBlob(this);
}

std::string Field::fullName() const { return table_->prefix() + ":" + name_; }

int Field::compare(const Field& other, bool noCase) const {
    if (isText() || other.isText()) {
        if (isText() && other.isText()) {
            const std::string a = text(), b = other.text();
            if (noCase) return rt::compareNoCase(a, b);
            const std::string ca = rt::clip(a), cb = rt::clip(b);
            return ca < cb ? -1 : (ca == cb ? 0 : 1);
        }
    }
    if (type_ == FieldType::Decimal || other.type_ == FieldType::Decimal) {
        const auto a = toDecimal(), b = other.toDecimal();
        return a < b ? -1 : (a == b ? 0 : 1);
    }
    const double a = toDouble(), b = other.toDouble();
    return a < b ? -1 : (a == b ? 0 : 1);
}

// ---- integer fields ----

template <class T, FieldType K>
IntField<T, K>& IntField<T, K>::operator=(double v) {
    if (!std::isfinite(v)) {
        value_ = 0;
        return *this;
    }
    // Truncate toward zero, then wrap to the field's width as a stored
    // integer does.
    const long long whole = rt::truncate(v);
    value_ = static_cast<T>(whole);
    return *this;
}

template <class T, FieldType K>
std::string IntField<T, K>::text() const {
    return std::to_string(static_cast<long long>(value_));
}

template <class T, FieldType K>
void IntField<T, K>::setText(std::string_view s) {
    *this = rt::toNumber(s);
}

template <class T, FieldType K>
void IntField<T, K>::clearLow() {
    value_ = std::numeric_limits<T>::min();
}

template <class T, FieldType K>
void IntField<T, K>::clearHigh() {
    value_ = std::numeric_limits<T>::max();
}

template <class T, FieldType K>
void IntField<T, K>::set(const FieldValue& v) {
    if (auto p = std::get_if<int64_t>(&v)) value_ = static_cast<T>(*p);
    else if (auto d = std::get_if<double>(&v)) *this = *d;
    else if (auto x = std::get_if<rt::Decimal>(&v)) value_ = static_cast<T>(x->toInt());
    else setText(std::get<std::string>(v));
}

template <class T, FieldType K>
void IntField<T, K>::fromSql(const SqlValue& v) {
    if (auto p = std::get_if<int64_t>(&v)) value_ = static_cast<T>(*p);
    else *this = sqlToDouble(v);
}

template class IntField<uint8_t, FieldType::Byte>;
template class IntField<int16_t, FieldType::Short>;
template class IntField<uint16_t, FieldType::UShort>;
template class IntField<int32_t, FieldType::Long>;
template class IntField<uint32_t, FieldType::ULong>;

// ---- Real ----

std::string Real::text() const { return plainDouble(value_); }
void Real::setText(std::string_view s) { value_ = rt::toNumber(s); }
void Real::clearLow() { value_ = -std::numeric_limits<double>::max(); }
void Real::clearHigh() { value_ = std::numeric_limits<double>::max(); }
void Real::set(const FieldValue& v) {
    if (auto d = std::get_if<double>(&v)) value_ = *d;
    else if (auto p = std::get_if<int64_t>(&v)) value_ = static_cast<double>(*p);
    else if (auto x = std::get_if<rt::Decimal>(&v)) value_ = x->toDouble();
    else setText(std::get<std::string>(v));
}
void Real::fromSql(const SqlValue& v) { value_ = sqlToDouble(v); }

// ---- DecimalField ----

namespace {
// The largest value of a decimal of `bytes` bytes with `places` places:
// 2*bytes-1 digits, all nines.
rt::Decimal decimalLimit(int bytes, int places) {
    const int digits = 2 * bytes - 1;
    std::string s(static_cast<size_t>(std::max(digits - places, 1)), '9');
    if (digits - places <= 0) s = "0";
    if (places > 0) s += "." + std::string(static_cast<size_t>(places), '9');
    return rt::Decimal::parse(s);
}
}  // namespace

void DecimalField::setText(std::string_view s) {
    try {
        *this = rt::Decimal::parse(rt::trim(s));
    } catch (const rt::DecimalError&) {
        *this = rt::toNumber(s);
    }
}
void DecimalField::clearLow() { value_ = -decimalLimit(size(), places()); }
void DecimalField::clearHigh() { value_ = decimalLimit(size(), places()); }
void DecimalField::set(const FieldValue& v) {
    if (auto x = std::get_if<rt::Decimal>(&v)) value_ = *x;
    else if (auto d = std::get_if<double>(&v)) *this = *d;
    else if (auto p = std::get_if<int64_t>(&v)) *this = static_cast<long long>(*p);
    else setText(std::get<std::string>(v));
}
void DecimalField::fromSql(const SqlValue& v) {
    if (auto n = std::get_if<Numeric>(&v)) setText(n->text);
    else if (auto s = std::get_if<std::string>(&v)) setText(*s);
    else if (auto p = std::get_if<int64_t>(&v)) *this = static_cast<long long>(*p);
    else if (auto d = std::get_if<double>(&v)) *this = *d;
    else clear();
}

// ---- text fields ----

std::string TextField::clipped() const { return rt::clip(value_); }
double TextField::toDouble() const { return rt::toNumber(value_); }
void TextField::setDouble(double v) { setText(plainDouble(v)); }
void TextField::clearHigh() {
    // The highest character windows-1250 holds, repeated to the width.
    const size_t n = static_cast<size_t>(type() == FieldType::Text ? std::max(size() - 1, 0) : size());
    setText(rt::all("\xC3\xBF", n));  // ÿ
}
bool TextField::isEmpty() const { return value_.find_first_not_of(' ') == std::string::npos; }
void TextField::set(const FieldValue& v) {
    if (auto s = std::get_if<std::string>(&v)) value_ = *s;
    else if (auto p = std::get_if<int64_t>(&v)) setText(std::to_string(*p));
    else if (auto d = std::get_if<double>(&v)) setDouble(*d);
    else setText(std::get<rt::Decimal>(v).toString());
}
void TextField::fromSql(const SqlValue& v) {
    // Text and decimal text are taken as they are, without a copy first.
    if (auto s = std::get_if<std::string>(&v)) setText(*s);
    else if (auto n = std::get_if<Numeric>(&v)) setText(n->text);
    else setText(sqlToText(v));
}
bool TextField::operator==(std::string_view s) const { return rt::clip(value_) == rt::clip(s); }
std::strong_ordering TextField::operator<=>(std::string_view s) const {
    const std::string a = rt::clip(value_), b = rt::clip(s);
    return a <=> b;
}

FixedText::FixedText(Table* t, const char* name, int n) : TextField(t, name, FieldType::FixedText, n) {
    value_.assign(static_cast<size_t>(n), ' ');
}
void FixedText::setText(std::string_view s) { value_ = rt::fixedText(s, static_cast<size_t>(size())); }
void FixedText::clear() { value_.assign(static_cast<size_t>(size()), ' '); }

void Text::setText(std::string_view s) { value_ = rt::cText(s, static_cast<size_t>(size())); }

// ---- BlobField ----

BlobField::BlobField(Table* t, const char* name) : Field(t, name, BlobTag{}) {}
void BlobField::set(const FieldValue& v) {
    if (auto s = std::get_if<std::string>(&v)) setText(*s);
    else bytes_.clear();
}
SqlValue BlobField::toSql() const {
    if (bytes_.empty()) return std::monostate{};
    return Blob(bytes_);
}
void BlobField::fromSql(const SqlValue& v) {
    if (auto b = std::get_if<Blob>(&v)) bytes_ = *b;
    else if (auto s = std::get_if<std::string>(&v)) setText(*s);
    else bytes_.clear();
}

// ---- Key ----

Key::Key(Table* t, const char* name, unsigned flags, std::initializer_list<KeyPart> parts)
    : table_(t), name_(name), flags_(flags), parts_(parts) {
    if (parts_.empty()) throw std::logic_error(std::string("key without components: ") + name);
    table_->addKey(this);
}

std::string Key::fullName() const { return table_->prefix() + ":" + name_; }
std::string Key::description() const { return description_.empty() ? fullName() : description_; }

// ---- Table ----

Table::Table(const TableInfo& info) : info_(&info) {}

void Table::addField(Field* f) {
    fields_.push_back(f);
    f->number_ = static_cast<int>(fields_.size());
}
void Table::addBlob(Field* f) { blobs_.push_back(f); }
void Table::addKey(Key* k) {
    keys_.push_back(k);
    k->number_ = static_cast<int>(keys_.size());
}

Field* Table::field(int number) const {
    if (number < 1 || number > static_cast<int>(fields_.size())) return nullptr;
    return fields_[static_cast<size_t>(number - 1)];
}

Field* Table::field(std::string_view name) const {
    std::string_view n = name;
    if (auto colon = n.find(':'); colon != std::string_view::npos) {
        if (!equalsNoCase(n.substr(0, colon), prefix())) return nullptr;
        n = n.substr(colon + 1);
    }
    for (Field* f : fields_)
        if (equalsNoCase(f->name(), n)) return f;
    for (Field* f : blobs_)
        if (equalsNoCase(f->name(), n)) return f;
    return nullptr;
}

Key* Table::key(std::string_view name) const {
    std::string_view n = name;
    if (auto colon = n.find(':'); colon != std::string_view::npos) {
        if (!equalsNoCase(n.substr(0, colon), prefix())) return nullptr;
        n = n.substr(colon + 1);
    }
    for (Key* k : keys_)
        if (equalsNoCase(k->name(), n)) return k;
    return nullptr;
}

Key* Table::primaryKey() const {
    for (Key* k : keys_)
        if (k->isPrimary()) return k;
    return nullptr;
}

void Table::clear() {
    for (Field* f : fields_) f->clear();
    for (Field* f : blobs_) f->clear();
}

RecordImage Table::save() const {
    RecordImage image;
    image.reserve(fields_.size() + blobs_.size());
    for (Field* f : fields_) image.push_back(f->get());
    for (Field* f : blobs_) image.push_back(f->get());
    return image;
}

void Table::restore(const RecordImage& image) {
    size_t i = 0;
    for (Field* f : fields_)
        if (i < image.size()) f->set(image[i++]);
    for (Field* f : blobs_)
        if (i < image.size()) f->set(image[i++]);
}

bool Table::equals(const RecordImage& image) const {
    if (image.size() != fields_.size() + blobs_.size()) return false;
    size_t i = 0;
    for (Field* f : fields_)
        if (!(f->get() == image[i++])) return false;
    for (Field* f : blobs_)
        if (!(f->get() == image[i++])) return false;
    return true;
}

}  // namespace dh::db
