// Shared globals: process-wide values with one kind and width each, through
// which the host, the libraries and the platform pass the company, the
// period, the user, filters and the like, plus the per-thread request
// variables of a window. The platform defines the few it reads itself (the
// window requests, the query globals and the user name); the data library
// defines every other and exports all of them under their own names.
//
// A shared global has one kind and one width for the whole process. Every
// write stores a whole value of that width: a fixed text n is cut or padded
// with blanks to exactly n characters, a text n is cut to n-1 characters, a
// number is converted to the global's integer or real type. Widths count
// characters (text is UTF-8 in memory).
//
// Several window threads read and write the same globals. Each global guards
// its value on its own (a mutex for texts, an atomic for numbers), so a reader
// always sees one whole value that some writer stored, and the last whole
// write wins. Nothing more is promised: two windows that change one global at
// the same time overwrite each other, as they always did.
#pragma once
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace dh::rt {

enum class GlobalKind { FixedText, Text, Byte, Short, Long, Real };

// What every shared global offers to generic code (the expression language
// binds globals by name through it). The caller holds nothing: every call is
// safe from any thread.
class Global {
public:
    Global(const Global&) = delete;
    Global& operator=(const Global&) = delete;
    virtual ~Global();

    // The name as the system writes it ("GLO:RAD_GOD" is written "GLO:NAME"
    // style with its colon; "AINC_DAT", "RAD_GOD" without one).
    const std::string& name() const { return name_; }
    GlobalKind kind() const { return kind_; }
    // Characters for texts (fixed text n: n; text n: n, holding up to n-1),
    // bytes for numbers (byte 1, short 2, long 4, real 8).
    size_t width() const { return width_; }
    bool isText() const { return kind_ == GlobalKind::FixedText || kind_ == GlobalKind::Text; }

    // The value as text (numbers in plain decimal form) and stored from text
    // (numbers read leniently: "12abc" is 12, anything else 0).
    virtual std::string text() const = 0;
    virtual void setText(std::string_view value) = 0;
    // The value as a number (a text global reads its text as a number) and
    // stored from a number (a text global stores the number's decimal form).
    virtual double number() const = 0;
    virtual void setNumber(double value) = 0;
    // Puts back the value the global holds when the library is loaded.
    virtual void reset() = 0;

protected:
    Global(std::string_view name, GlobalKind kind, size_t width);

private:
    std::string name_;
    GlobalKind kind_;
    size_t width_;
};

// A text global: fixed text n (exactly n characters, blank-padded) or text n
// (up to n-1 characters). Reads return a copy of one whole stored value.
class TextGlobal : public Global {
public:
    TextGlobal(std::string_view name, GlobalKind kind, size_t width, std::string_view loadValue = {});

    std::string get() const;
    void set(std::string_view value);
    TextGlobal& operator=(std::string_view value) {
        set(value);
        return *this;
    }
    TextGlobal& operator=(const TextGlobal& other) {
        set(other.get());
        return *this;
    }
    operator std::string() const { return get(); }
    // The value without trailing blanks.
    std::string clip() const;
    // True when the value holds nothing but blanks.
    bool blank() const;
    // Compares as the runtime compares texts: trailing blanks do not count,
    // so a fixed text 9 holding "Zaposleni" equals "Zaposleni".
    bool operator==(std::string_view other) const;

    std::string text() const override { return get(); }
    void setText(std::string_view value) override { set(value); }
    double number() const override;
    void setNumber(double value) override;
    void reset() override;

private:
    std::string fit(std::string_view value) const;

    mutable std::mutex mutex_;
    std::string value_;
    std::string load_;
};

// A fixed text n: exactly n characters, blank-padded.
class FixedTextGlobal : public TextGlobal {
public:
    FixedTextGlobal(std::string_view name, size_t width, std::string_view loadValue = {})
        : TextGlobal(name, GlobalKind::FixedText, width, loadValue) {}
    using TextGlobal::operator=;
};

// A text n: at most n-1 characters.
class CStringGlobal : public TextGlobal {
public:
    CStringGlobal(std::string_view name, size_t width, std::string_view loadValue = {})
        : TextGlobal(name, GlobalKind::Text, width, loadValue) {}
    using TextGlobal::operator=;
};

// A numeric global of type T (uint8_t byte, int16_t short, int32_t long,
// double real). A stored value is converted to T as an assignment to a field
// of that type converts it (integers wrap, reals are truncated toward zero).
template <class T, GlobalKind K>
class NumberGlobal : public Global {
public:
    explicit NumberGlobal(std::string_view name, T loadValue = T{})
        : Global(name, K, sizeof(T)), value_(loadValue), load_(loadValue) {}

    T get() const { return value_.load(std::memory_order_acquire); }
    void set(T value) { value_.store(value, std::memory_order_release); }
    operator T() const { return get(); }
    NumberGlobal& operator=(T value) {
        set(value);
        return *this;
    }
    NumberGlobal& operator=(const NumberGlobal& other) {
        set(other.get());
        return *this;
    }
    // Read-modify-write in one step (a counter shared by threads stays exact).
    T operator+=(T d) { return add(d); }
    T operator-=(T d) { return add(static_cast<T>(-d)); }
    T operator++() { return add(T(1)); }
    T operator--() { return add(static_cast<T>(-1)); }

    std::string text() const override;
    void setText(std::string_view value) override;
    double number() const override { return static_cast<double>(get()); }
    void setNumber(double value) override;
    void reset() override { set(load_); }

private:
    T add(T d) {
        T old = value_.load(std::memory_order_relaxed);
        T next;
        do {
            next = static_cast<T>(old + d);
        } while (!value_.compare_exchange_weak(old, next, std::memory_order_acq_rel));
        return next;
    }

    std::atomic<T> value_;
    T load_;
};

using ByteGlobal = NumberGlobal<uint8_t, GlobalKind::Byte>;
using ShortGlobal = NumberGlobal<int16_t, GlobalKind::Short>;
using LongGlobal = NumberGlobal<int32_t, GlobalKind::Long>;
using RealGlobal = NumberGlobal<double, GlobalKind::Real>;

extern template class NumberGlobal<uint8_t, GlobalKind::Byte>;
extern template class NumberGlobal<int16_t, GlobalKind::Short>;
extern template class NumberGlobal<int32_t, GlobalKind::Long>;
extern template class NumberGlobal<double, GlobalKind::Real>;

// The global of that name, or nullptr. The name is matched without regard to
// case, and a colon matches an underscore, so "GLO:RAD_GOD", "glo:rad_god" and
// the C++ spelling "GLO_RAD_GOD" find the same global.
Global* findGlobal(std::string_view name);
// Every shared global of the process (the platform's and the data
// library's), in the order they were made.
const std::vector<Global*>& allGlobals();

}  // namespace dh::rt

namespace dh::rt {

class IniManager;

// The INI manager in force for windows that were given none (the data
// library's own, or the one its caller handed over); null before the library
// starts and after it stops. Safe from any thread.
IniManager* sharedIniManager();
void setSharedIniManager(IniManager* ini);

}  // namespace dh::rt

// ---- Shared globals the platform itself reads ----
extern dh::rt::FixedTextGlobal GLO_NAME;     // GLO:NAME, fixed text 35: login name
extern dh::rt::FixedTextGlobal QUERYRESULT;  // fixed text 8092: filter handed to a report
extern dh::rt::FixedTextGlobal QUERYDC;      // fixed text 8092: second filter

// ---- Per thread: each thread has its own, 0 in a new thread ----
// What the next called form or pick list is asked to do: 1 insert, 2 change,
// 3 delete, 4 select, 6 view.
extern thread_local uint8_t GLOBALREQUEST;
// How a called form or pick list ended: 1 completed, 2 cancelled.
extern thread_local uint8_t GLOBALRESPONSE;
// Record-navigation request shared by a list window and the form it calls.
extern thread_local int32_t VCRREQUEST;
