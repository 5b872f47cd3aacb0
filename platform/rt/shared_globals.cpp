// The shared globals' kinds, the registry that finds a global by name, and
// the globals the platform defines itself. See shared_globals.h.
#include "platform/rt/shared_globals.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <unordered_map>

#include "platform/rt/number.h"
#include "platform/rt/text.h"

namespace dh::rt {

namespace {

// Upper case, colon read as underscore: the key under which a name is found.
std::string registryKey(std::string_view name) {
    std::string key(name);
    for (char& c : key) {
        if (c == ':') c = '_';
        else if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return key;
}

struct Registry {
    std::mutex mutex;
    std::vector<Global*> all;
    std::unordered_map<std::string, Global*> byName;
};

Registry& registry() {
    static Registry r;
    return r;
}

std::string formatReal(double v) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

// A real as a whole number for an integer global: truncated toward zero;
// a value no integer can hold (not finite, out of range) stores 0.
long long wholePart(double v) {
    if (!std::isfinite(v) || std::fabs(v) >= 9.0e18) return 0;
    return static_cast<long long>(v);
}

}  // namespace

Global::Global(std::string_view name, GlobalKind kind, size_t width)
    : name_(name), kind_(kind), width_(width) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.all.push_back(this);
    r.byName.emplace(registryKey(name), this);
}

Global::~Global() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.all.erase(std::remove(r.all.begin(), r.all.end(), this), r.all.end());
    auto it = r.byName.find(registryKey(name_));
    if (it != r.byName.end() && it->second == this) r.byName.erase(it);
}

Global* findGlobal(std::string_view name) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.byName.find(registryKey(name));
    return it == r.byName.end() ? nullptr : it->second;
}

const std::vector<Global*>& allGlobals() { return registry().all; }

// ---- TextGlobal ----

TextGlobal::TextGlobal(std::string_view name, GlobalKind kind, size_t width, std::string_view loadValue)
    : Global(name, kind, width) {
    load_ = fit(loadValue);
    value_ = load_;
}

std::string TextGlobal::fit(std::string_view value) const {
    return kind() == GlobalKind::FixedText ? fixedText(value, width()) : cText(value, width());
}

std::string TextGlobal::get() const {
    std::lock_guard lock(mutex_);
    return value_;
}

void TextGlobal::set(std::string_view value) {
    std::string fitted = fit(value);  // outside the lock: value may be this global's own copy
    std::lock_guard lock(mutex_);
    value_.swap(fitted);
}

std::string TextGlobal::clip() const { return rt::clip(get()); }

bool TextGlobal::blank() const {
    std::string v = get();
    return std::all_of(v.begin(), v.end(), [](char c) { return c == ' '; });
}

bool TextGlobal::operator==(std::string_view other) const { return rt::clip(get()) == rt::clip(other); }

double TextGlobal::number() const { return toNumber(get()); }

void TextGlobal::setNumber(double value) {
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 9.0e15)
        set(std::to_string(static_cast<long long>(value)));
    else
        set(formatReal(value));
}

void TextGlobal::reset() {
    std::lock_guard lock(mutex_);
    value_ = load_;
}

// ---- NumberGlobal ----

template <class T, GlobalKind K>
std::string NumberGlobal<T, K>::text() const {
    if constexpr (std::is_floating_point_v<T>)
        return formatReal(get());
    else
        return std::to_string(static_cast<long long>(get()));
}

template <class T, GlobalKind K>
void NumberGlobal<T, K>::setText(std::string_view value) {
    setNumber(toNumber(value));
}

template <class T, GlobalKind K>
void NumberGlobal<T, K>::setNumber(double value) {
    if constexpr (std::is_floating_point_v<T>)
        set(static_cast<T>(value));
    else
        set(static_cast<T>(wholePart(value)));
}

template class NumberGlobal<uint8_t, GlobalKind::Byte>;
template class NumberGlobal<int16_t, GlobalKind::Short>;
template class NumberGlobal<int32_t, GlobalKind::Long>;
template class NumberGlobal<double, GlobalKind::Real>;

namespace {
std::atomic<IniManager*> g_sharedIni{nullptr};
}  // namespace

IniManager* sharedIniManager() { return g_sharedIni.load(); }
void setSharedIniManager(IniManager* ini) { g_sharedIni.store(ini); }

}  // namespace dh::rt

dh::rt::FixedTextGlobal GLO_NAME{"GLO:NAME", 35};
dh::rt::FixedTextGlobal QUERYRESULT{"QUERYRESULT", 8092};
dh::rt::FixedTextGlobal QUERYDC{"QUERYDC", 8092};

thread_local uint8_t GLOBALREQUEST = 0;
thread_local uint8_t GLOBALRESPONSE = 0;
thread_local int32_t VCRREQUEST = 0;
