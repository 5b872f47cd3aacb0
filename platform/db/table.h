// Table definitions and record buffers.
//
// A table is one C++ struct deriving from dh::db::Table. Its members are the
// record's fields, in record order, and its keys; each member registers itself
// with the table when it is constructed, so the struct IS the record layout:
//
//     struct NALOZI : dh::db::Table {
//         dh::db::FixedText    DOKUMENT{this, "DOKUMENT", 10};
//         dh::db::Long         DATUM{this, "DATUM"};
//         dh::db::Real         IZNOS{this, "IZNOS"};
//         dh::db::DecimalField SALDO{this, "SALDO", 6, 2};
//         dh::db::Key PO_DOKUM{this, "PO_DOKUM", dh::db::KeyPrimary | dh::db::KeyNoCase, {&DOKUMENT}};
//         explicit NALOZI(const dh::db::TableInfo& d = def()) : Table(d) {}
//         static const dh::db::TableInfo& def();
//     };
//     DH_DECLARE_TABLE(NALOZI, NAL)   // extern thread_local NAL, ACCESS_NALOZI, RELATE_NALOZI
//
// and in one .cpp file:
//
//     const dh::db::TableInfo& NALOZI::def() {
//         static const dh::db::TableInfo d{.label = "NALOZI", .prefix = "NAL", .name = "NALOZI",
//                                          .owner = [] { return std::string(CON); }};
//         return d;
//     }
//     DH_DEFINE_TABLE(NALOZI, NAL, 3)   // the thread-locals and the registration in group 3
//
// (DH_DECLARE_TABLE and DH_DEFINE_TABLE live in registry.h.)
//
// The definition (TableInfo) is shared and read-only; every thread has its own
// object of the struct (its file structure and record buffer), so field values
// are per thread. A Table is neither copyable nor movable: its fields point at it.
//
// Text is UTF-8 in memory. Widths count characters. A fixed text n is always
// exactly n characters (blank-padded, cut at n); a text n holds at most n-1
// characters (cut silently). Number fields keep their C type: assigning a real
// to an integer field truncates toward zero and wraps to the field's width as
// the runtime does; a decimal field rounds half away from zero to its places.
#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/db/engine.h"
#include "platform/rt/decimal.h"

namespace dh::db {

class Table;
class Field;

enum class FieldType : uint8_t {
    Byte,       // unsigned 8-bit
    Short,      // signed 16-bit
    UShort,     // unsigned 16-bit
    Long,       // signed 32-bit (dates and clock values too)
    ULong,      // unsigned 32-bit
    Real,       // double
    Decimal,    // exact decimal of b bytes (2b-1 digits), p places
    FixedText,  // n characters, blank-padded
    Text,       // at most n-1 characters
    Blob,       // large object kept beside the record
};

// Flags of a key, as the table definitions write them, plus KeyAutoNumber
// (the key whose last component the file manager numbers itself: max + 1).
enum KeyFlags : unsigned {
    KeyDuplicates = 0x01,    // duplicates allowed; a key without it is unique
    KeyExcludeEmpty = 0x02,  // rows whose components are all empty are left out
    KeyNoCase = 0x04,        // text components compare without regard to case
    KeyPrimary = 0x10,       // the primary key (at most one per table)
    KeyAutoNumber = 0x100,   // not a stored flag: insert numbers the last component
};

// The storage driver a definition names (by role).
enum class DriverKind : uint8_t {
    Sql,         // the SQL server driver: both engines through engine.h
    Odbc,        // the ODBC driver: served by the SQL driver as well
    TextFile,    // text file, one record per line
    LocalData,   // the older local data-file driver (enciphered when a password is the owner)
    LocalKeyed,  // the local keyed-file driver
};

// A table definition: one per table, fixed at build time, shared by all
// threads. Build it with designated initialisers; unset parts keep the
// defaults below.
struct TableInfo {
    std::string label{};                  // "NALOZI", "Export", "FAKTUREAlias"
    std::string prefix{};                 // "NAL"
    DriverKind driver = DriverKind::Sql;
    std::string name{};                   // constant SQL name or file path
    // The name global: when set, the table's name is whatever the global holds
    // at the moment of every open, create or removal (trailing blanks cut).
    std::function<std::string()> nameGlobal{};
    std::string nameGlobalLabel{};        // "AINC_DAT", for messages
    // The owner: a connection-string global (SQL), a password (enciphered
    // local file) or empty. Read at every physical open.
    std::function<std::string()> owner{};
    std::string options{};                // "/IGNORETRUNCATION=TRUE /LOGONSCREEN=FALSE"
    uint8_t attributes = 0x15;
    std::string aliasOf{};                // label of the aliased table ("" for none)

    // The table's name now: the name global's value (clipped) or the constant.
    std::string currentName() const;
    // The owner now ("" when there is none).
    std::string currentOwner() const;
    bool isAlias() const { return !aliasOf.empty(); }
};

// A field value as the record holds it: integers, reals, exact decimals,
// text (fixed text with its padding) or bytes of a large object. Used for
// saving and restoring buffers and for change tracking.
using FieldValue = std::variant<int64_t, double, rt::Decimal, std::string>;

// One field of a record. Concrete types below; this interface gives generic
// access by position or name to the layer itself, views, SQL pass-through
// and the expression language.
class Field {
public:
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;
    virtual ~Field() = default;

    const char* name() const { return name_; }    // "DOKUMENT"
    std::string fullName() const;                 // "NAL:DOKUMENT"
    // The SQL column: the name without prefix (array elements: "R_1" ...).
    const std::string& column() const { return column_; }
    FieldType type() const { return type_; }
    // Declared size: characters of a text, bytes of a decimal, 0 otherwise.
    int size() const { return size_; }
    int places() const { return places_; }
    // Position in the record, 1-based (0 for a large object).
    int number() const { return number_; }
    Table& table() const { return *table_; }
    bool isText() const { return type_ == FieldType::FixedText || type_ == FieldType::Text; }
    bool isNumeric() const { return !isText() && type_ != FieldType::Blob; }

    // The value as text: numbers in plain form ("12.5", "-3"), fixed text
    // with its padding, text as held.
    virtual std::string text() const = 0;
    virtual double toDouble() const = 0;
    virtual rt::Decimal toDecimal() const { return rt::Decimal::fromDouble(toDouble()); }
    // Assign from text (numbers: the runtime's lenient conversion) or number.
    virtual void setText(std::string_view s) = 0;
    virtual void setDouble(double v) = 0;
    virtual void setDecimal(const rt::Decimal& v) { setDouble(v.toDouble()); }
    // Blank text or zero (the runtime's CLEAR); low/high: the lowest or
    // highest value the field can take (key positioning).
    virtual void clear() = 0;
    virtual void clearLow() { clear(); }
    virtual void clearHigh() = 0;
    // Blank (after trailing blanks are cut) or zero.
    virtual bool isEmpty() const = 0;

    // Exact value for saving/restoring and comparing buffers.
    virtual FieldValue get() const = 0;
    virtual void set(const FieldValue& v) = 0;

    // The value to bind to SQL: text without trailing blanks, integers,
    // reals, decimals as Numeric, bytes as Blob.
    virtual SqlValue toSql() const = 0;
    // Take a column's value: NULL gives blank/0; text is cut to the width
    // (and fixed text padded again); numbers convert.
    virtual void fromSql(const SqlValue& v) = 0;

    // Compare with another field or a value the way the runtime does: text
    // ignoring trailing blanks (and case when noCase), numbers by value.
    int compare(const Field& other, bool noCase = false) const;

protected:
    Field(Table* table, const char* name, FieldType type, int size = 0, int places = 0);
    // A large object is not part of the record.
    struct BlobTag {};
    Field(Table* table, const char* name, BlobTag);

private:
    friend class Table;
    template <class F> friend class FieldArray;
    Table* table_;
    const char* name_;
    std::string column_;
    FieldType type_;
    int size_;
    int places_;
    int number_ = 0;
};

// Integer fields: byte, short, unsigned short, long, unsigned long.
template <class T, FieldType K>
class IntField : public Field {
public:
    IntField(Table* t, const char* name) : Field(t, name, K) {}
    IntField& operator=(long long v) { value_ = static_cast<T>(v); return *this; }
    IntField& operator=(int v) { value_ = static_cast<T>(v); return *this; }
    IntField& operator=(double v);
    IntField& operator=(const IntField& o) { value_ = o.value_; return *this; }
    IntField& operator=(const Field& o) { setDouble(o.toDouble()); return *this; }
    operator T() const { return value_; }  // NOLINT: fields read like their values
    T value() const { return value_; }
    IntField& operator+=(long long v) { value_ = static_cast<T>(value_ + v); return *this; }
    IntField& operator-=(long long v) { value_ = static_cast<T>(value_ - v); return *this; }
    IntField& operator++() { ++value_; return *this; }
    IntField& operator--() { --value_; return *this; }

    std::string text() const override;
    double toDouble() const override { return static_cast<double>(value_); }
    rt::Decimal toDecimal() const override { return rt::Decimal(static_cast<long long>(value_)); }
    void setText(std::string_view s) override;
    void setDouble(double v) override { *this = v; }
    void setDecimal(const rt::Decimal& v) override { value_ = static_cast<T>(v.toInt()); }
    void clear() override { value_ = 0; }
    void clearLow() override;
    void clearHigh() override;
    bool isEmpty() const override { return value_ == 0; }
    FieldValue get() const override { return static_cast<int64_t>(value_); }
    void set(const FieldValue& v) override;
    SqlValue toSql() const override { return static_cast<int64_t>(value_); }
    void fromSql(const SqlValue& v) override;

private:
    T value_ = 0;
};

using Byte = IntField<uint8_t, FieldType::Byte>;
using Short = IntField<int16_t, FieldType::Short>;
using UShort = IntField<uint16_t, FieldType::UShort>;
using Long = IntField<int32_t, FieldType::Long>;
using ULong = IntField<uint32_t, FieldType::ULong>;

// A real (64-bit floating point).
class Real : public Field {
public:
    Real(Table* t, const char* name) : Field(t, name, FieldType::Real) {}
    Real& operator=(double v) { value_ = v; return *this; }
    Real& operator=(const Real& o) { value_ = o.value_; return *this; }
    Real& operator=(const Field& o) { value_ = o.toDouble(); return *this; }
    operator double() const { return value_; }  // NOLINT
    double value() const { return value_; }
    Real& operator+=(double v) { value_ += v; return *this; }
    Real& operator-=(double v) { value_ -= v; return *this; }
    Real& operator*=(double v) { value_ *= v; return *this; }
    Real& operator/=(double v) { value_ /= v; return *this; }

    std::string text() const override;
    double toDouble() const override { return value_; }
    void setText(std::string_view s) override;
    void setDouble(double v) override { value_ = v; }
    void clear() override { value_ = 0; }
    void clearLow() override;
    void clearHigh() override;
    bool isEmpty() const override { return value_ == 0; }
    FieldValue get() const override { return value_; }
    void set(const FieldValue& v) override;
    SqlValue toSql() const override { return value_; }
    void fromSql(const SqlValue& v) override;

private:
    double value_ = 0;
};

// An exact decimal of `bytes` bytes (2*bytes-1 digits) and `places` places.
// Every assignment rounds half away from zero to the places.
class DecimalField : public Field {
public:
    DecimalField(Table* t, const char* name, int bytes, int places)
        : Field(t, name, FieldType::Decimal, bytes, places) {}
    DecimalField& operator=(const rt::Decimal& v) { value_ = v.rounded(places()); return *this; }
    DecimalField& operator=(double v) { value_ = rt::Decimal::fromDouble(v, places()); return *this; }
    DecimalField& operator=(long long v) { value_ = rt::Decimal(v).rounded(places()); return *this; }
    DecimalField& operator=(int v) { return *this = static_cast<long long>(v); }
    DecimalField& operator=(const DecimalField& o) { return *this = o.value_; }
    DecimalField& operator=(const Field& o) { setDecimal(o.toDecimal()); return *this; }
    operator rt::Decimal() const { return value_; }  // NOLINT
    const rt::Decimal& value() const { return value_; }
    DecimalField& operator+=(const rt::Decimal& v) { return *this = value_ + v; }
    DecimalField& operator-=(const rt::Decimal& v) { return *this = value_ - v; }

    std::string text() const override { return value_.toString(); }
    double toDouble() const override { return value_.toDouble(); }
    rt::Decimal toDecimal() const override { return value_; }
    void setText(std::string_view s) override;
    void setDouble(double v) override { *this = v; }
    void setDecimal(const rt::Decimal& v) override { *this = v; }
    void clear() override { value_ = rt::Decimal(); }
    void clearLow() override;
    void clearHigh() override;
    bool isEmpty() const override { return value_.isZero(); }
    FieldValue get() const override { return value_; }
    void set(const FieldValue& v) override;
    SqlValue toSql() const override { return Numeric{value_.toString()}; }
    void fromSql(const SqlValue& v) override;

private:
    rt::Decimal value_;
};

// Text fields. Shared behaviour of fixed text n and text n.
class TextField : public Field {
public:
    operator std::string() const { return value_; }  // NOLINT
    const std::string& value() const { return value_; }
    // The value without trailing blanks.
    std::string clipped() const;

    std::string text() const override { return value_; }
    double toDouble() const override;
    void setDouble(double v) override;
    void clearHigh() override;
    bool isEmpty() const override;
    FieldValue get() const override { return value_; }
    void set(const FieldValue& v) override;
    SqlValue toSql() const override { return clipped(); }
    void fromSql(const SqlValue& v) override;

    bool operator==(std::string_view s) const;  // trailing blanks ignored
    bool operator==(const TextField& o) const { return *this == std::string_view(o.value_); }
    std::strong_ordering operator<=>(std::string_view s) const;

protected:
    TextField(Table* t, const char* name, FieldType type, int n) : Field(t, name, type, n) {}
    std::string value_;
};

// Fixed text n: always n characters, blank-padded, cut at n.
class FixedText : public TextField {
public:
    FixedText(Table* t, const char* name, int n);
    FixedText& operator=(std::string_view s) { setText(s); return *this; }
    FixedText& operator=(const std::string& s) { setText(s); return *this; }
    FixedText& operator=(const char* s) { setText(s); return *this; }
    FixedText& operator=(const FixedText& o) { setText(o.value_); return *this; }
    FixedText& operator=(const Field& o) { setText(o.text()); return *this; }
    void setText(std::string_view s) override;
    void clear() override;
};

// Text n: at most n-1 characters, cut silently.
class Text : public TextField {
public:
    Text(Table* t, const char* name, int n) : TextField(t, name, FieldType::Text, n) {}
    Text& operator=(std::string_view s) { setText(s); return *this; }
    Text& operator=(const std::string& s) { setText(s); return *this; }
    Text& operator=(const char* s) { setText(s); return *this; }
    Text& operator=(const Text& o) { setText(o.value_); return *this; }
    Text& operator=(const Field& o) { setText(o.text()); return *this; }
    void setText(std::string_view s) override;
    void clear() override { value_.clear(); }
};

// A large-object field (images, attachments): stored in its own column,
// read and written with its row, but not part of the record: not counted
// among the fields, not tracked, not compared.
class BlobField : public Field {
public:
    BlobField(Table* t, const char* name);
    BlobField& operator=(const BlobField& o) { bytes_ = o.bytes_; return *this; }
    BlobField& operator=(std::vector<unsigned char> b) { bytes_ = std::move(b); return *this; }
    const std::vector<unsigned char>& bytes() const { return bytes_; }
    size_t length() const { return bytes_.size(); }

    std::string text() const override { return std::string(bytes_.begin(), bytes_.end()); }
    double toDouble() const override { return 0; }
    void setText(std::string_view s) override { bytes_.assign(s.begin(), s.end()); }
    void setDouble(double) override {}
    void clear() override { bytes_.clear(); }
    void clearHigh() override { bytes_.clear(); }
    bool isEmpty() const override { return bytes_.empty(); }
    FieldValue get() const override { return text(); }
    void set(const FieldValue& v) override;
    SqlValue toSql() const override;
    void fromSql(const SqlValue& v) override;

private:
    std::vector<unsigned char> bytes_;
};

// An array field: `count` elements of one field type, each its own column
// ("R_1" ... "R_15") and its own field in record order. Elements are
// reached 1-based: MBA.R[3] = "x".
template <class F>
class FieldArray {
public:
    template <class... Args>
    FieldArray(Table* t, const char* name, int count, Args... args);
    F& operator[](int i) { return *elems_.at(static_cast<size_t>(i - 1)); }
    const F& operator[](int i) const { return *elems_.at(static_cast<size_t>(i - 1)); }
    int count() const { return static_cast<int>(elems_.size()); }

private:
    std::vector<std::unique_ptr<F>> elems_;
    std::vector<std::string> names_;
};

// One component of a key: a field, ascending unless marked descending.
struct KeyPart {
    KeyPart(Field* f) : field(f) {}  // NOLINT: a plain field is an ascending part
    KeyPart(Field* f, bool desc) : field(f), descending(desc) {}
    Field* field;
    bool descending = false;
};
inline KeyPart Descending(Field* f) { return KeyPart(f, true); }

// A key: a named order over the record, with its flags.
class Key {
public:
    Key(Table* t, const char* name, unsigned flags, std::initializer_list<KeyPart> parts);
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;

    const char* name() const { return name_; }  // "PO_DOKUM"
    std::string fullName() const;               // "NAL:PO_DOKUM"
    // The key's display name in messages: the full name unless set.
    std::string description() const;
    void setDescription(std::string d) { description_ = std::move(d); }
    unsigned flags() const { return flags_; }
    bool isUnique() const { return !(flags_ & KeyDuplicates); }
    bool isPrimary() const { return flags_ & KeyPrimary; }
    bool isNoCase() const { return flags_ & KeyNoCase; }
    bool excludesEmpty() const { return flags_ & KeyExcludeEmpty; }
    bool isAutoNumber() const { return flags_ & KeyAutoNumber; }
    const std::vector<KeyPart>& parts() const { return parts_; }
    Table& table() const { return *table_; }
    int number() const { return number_; }  // 1-based in declaration order

private:
    friend class Table;
    Table* table_;
    const char* name_;
    unsigned flags_;
    std::vector<KeyPart> parts_;
    std::string description_;
    int number_ = 0;
};

// A saved copy of a record buffer.
using RecordImage = std::vector<FieldValue>;

// The base of every table struct: the thread's file structure and record
// buffer of one table definition.
class Table {
public:
    explicit Table(const TableInfo& info);
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;
    virtual ~Table() = default;

    const TableInfo& info() const { return *info_; }
    const std::string& label() const { return info_->label; }
    const std::string& prefix() const { return info_->prefix; }

    // Fields of the record in record order (large objects excluded).
    const std::vector<Field*>& fields() const { return fields_; }
    // Large-object fields, in declaration order.
    const std::vector<Field*>& blobs() const { return blobs_; }
    const std::vector<Key*>& keys() const { return keys_; }
    // Field by 1-based number; nullptr when out of range.
    Field* field(int number) const;
    // Field or large object by name: "DOKUMENT" or "NAL:DOKUMENT", any case.
    Field* field(std::string_view name) const;
    Key* key(std::string_view name) const;
    Key* primaryKey() const;

    // Every field blank or zero (large objects emptied too).
    void clear();
    RecordImage save() const;
    void restore(const RecordImage& image);
    // True when every field equals the image.
    bool equals(const RecordImage& image) const;

private:
    friend class Field;
    friend class Key;
    template <class F> friend class FieldArray;
    void addField(Field* f);
    void addBlob(Field* f);
    void addKey(Key* k);

    const TableInfo* info_;
    std::vector<Field*> fields_;
    std::vector<Field*> blobs_;
    std::vector<Key*> keys_;
};

template <class F>
template <class... Args>
FieldArray<F>::FieldArray(Table* t, const char* name, int count, Args... args) {
    names_.reserve(static_cast<size_t>(count));
    for (int i = 1; i <= count; ++i)
        names_.push_back(std::string(name) + "_" + std::to_string(i));
    for (int i = 0; i < count; ++i)
        elems_.push_back(std::make_unique<F>(t, names_[static_cast<size_t>(i)].c_str(), args...));
}

}  // namespace dh::db
