// Exact decimal arithmetic on 128-bit units of 10^-8. Products and quotients
// need up to 256 bits before they are brought back to 8 places, so a small
// unsigned 256-bit helper carries them.
#include "platform/rt/decimal.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <system_error>

namespace dh::rt {

namespace {

using u128 = unsigned __int128;
using i128 = __int128;

constexpr i128 pow10i(int n) {
    i128 r = 1;
    for (int i = 0; i < n; ++i) r *= 10;
    return r;
}

constexpr i128 kScale = pow10i(Decimal::kMaxPlaces);
// A value holds at most 31 digits counting its 8 places: |units| < 10^31.
constexpr i128 kLimit = pow10i(31);

u128 absU(i128 v) { return v < 0 ? u128(0) - u128(v) : u128(v); }

// Throws when |units| does not fit in 31 digits; returns units unchanged.
i128 checked(i128 units) {
    if (units >= kLimit || units <= -kLimit) throw DecimalError("decimal overflow: more than 31 digits");
    return units;
}

// Unsigned 256-bit number as two 128-bit halves.
struct U256 {
    u128 hi = 0, lo = 0;
};

U256 mul128(u128 a, u128 b) {
    const u128 mask = ~uint64_t(0);
    u128 a0 = a & mask, a1 = a >> 64, b0 = b & mask, b1 = b >> 64;
    u128 p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    u128 mid = (p00 >> 64) + (p01 & mask) + (p10 & mask);
    U256 r;
    r.lo = (p00 & mask) | (mid << 64);
    r.hi = p11 + (p01 >> 64) + (p10 >> 64) + (mid >> 64);
    return r;
}

// n / d rounded half away from zero (n, d unsigned). Throws on a quotient of
// 128 bits or more. d must be below 2^127.
u128 divRound(U256 n, u128 d) {
    u128 q = 0, r = 0;
    if (n.hi == 0) {
        q = n.lo / d;
        r = n.lo % d;
    } else {
        if (n.hi >= d) throw DecimalError("decimal overflow: more than 31 digits");
        // Binary long division; the quotient fits in 128 bits because hi < d.
        r = n.hi;
        for (int i = 127; i >= 0; --i) {
            r = (r << 1) | ((n.lo >> i) & 1);
            if (r >= d) {
                r -= d;
                q |= u128(1) << i;
            }
        }
    }
    if (r >= d - r) ++q;  // 2r >= d without overflow
    return q;
}

i128 signedResult(u128 magnitude, bool negative) {
    if (magnitude >= u128(kLimit)) throw DecimalError("decimal overflow: more than 31 digits");
    i128 v = i128(magnitude);
    return negative ? -v : v;
}

// Units rounded half away from zero to a multiple of 10^(8 - places).
i128 roundUnits(i128 units, int places) {
    if (places >= Decimal::kMaxPlaces) return units;
    if (places < -22) return 0;
    i128 step = pow10i(Decimal::kMaxPlaces - places);
    u128 a = absU(units);
    u128 q = a / u128(step), r = a % u128(step);
    if (r >= u128(step) - r) ++q;
    return signedResult(q * u128(step), units < 0);
}

std::string digitsOf(u128 v) {
    if (v == 0) return "0";
    std::string s;
    while (v) {
        s.insert(s.begin(), char('0' + int(v % 10)));
        v /= 10;
    }
    return s;
}

}  // namespace

Decimal::Decimal(long long v) : units_(i128(v) * kScale) {}

Decimal Decimal::parse(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
    while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
    std::string_view t = text.substr(b, e - b);
    auto bad = [&]() { return DecimalError("not a decimal number: \"" + std::string(text) + "\""); };
    size_t i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) negative = t[i++] == '-';
    u128 whole = 0;
    int wholeDigits = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
        whole = whole * 10 + u128(t[i++] - '0');
        if (++wholeDigits > 40) throw DecimalError("decimal overflow: more than 31 digits");
    }
    u128 frac = 0;
    int fracDigits = 0;
    bool roundUp = false;
    if (i < t.size() && (t[i] == '.' || t[i] == ',')) {
        ++i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
            if (fracDigits < kMaxPlaces) {
                frac = frac * 10 + u128(t[i] - '0');
                ++fracDigits;
            } else if (fracDigits == kMaxPlaces) {
                roundUp = t[i] >= '5';  // the first digit beyond 8 places decides
                ++fracDigits;
            }
            ++i;
        }
    }
    if (i != t.size() || (wholeDigits == 0 && fracDigits == 0)) throw bad();
    for (int k = fracDigits; k < kMaxPlaces; ++k) frac *= 10;
    if (whole >= u128(kLimit)) throw DecimalError("decimal overflow: more than 31 digits");
    u128 units = whole * u128(kScale) + frac + (roundUp ? 1 : 0);
    Decimal d;
    d.units_ = signedResult(units, negative);
    return d;
}

Decimal Decimal::fromDouble(double v, int places) {
    if (!std::isfinite(v)) throw DecimalError("not a finite number");
    // Rounding works on the decimal digits of the double: 15 significant
    // digits hide the binary noise of sums (1.345 computed as 1.3449999...);
    // beyond 10^15 the shortest exact form keeps every whole digit.
    char buf[64];
    std::string_view text;
    if (std::fabs(v) < 1e15) {
        int n = std::snprintf(buf, sizeof buf, "%.15g", v);
        text = std::string_view(buf, size_t(n));
    } else {
        auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
        if (res.ec != std::errc()) throw DecimalError("decimal overflow: more than 31 digits");
        text = std::string_view(buf, size_t(res.ptr - buf));
    }
    std::string plain(text);
    size_t ePos = plain.find_first_of("eE");
    if (ePos != std::string::npos) {
        // %g chose an exponent (tiny values): rewrite it in fixed form.
        int exp = std::atoi(plain.c_str() + ePos + 1);
        std::string mant = plain.substr(0, ePos);
        bool neg = !mant.empty() && mant[0] == '-';
        if (neg) mant.erase(0, 1);
        size_t dot = mant.find('.');
        std::string digits = mant;
        int pointAt = int(dot == std::string::npos ? mant.size() : dot);
        if (dot != std::string::npos) digits.erase(dot, 1);
        pointAt += exp;
        if (pointAt <= 0) {
            digits.insert(0, size_t(-pointAt) + 1, '0');
            pointAt = 1;
        }
        while (int(digits.size()) < pointAt) digits += '0';
        plain = (neg ? "-" : "") + digits.substr(0, size_t(pointAt)) + "." + digits.substr(size_t(pointAt)) + "0";
    }
    return parse(plain).rounded(places);
}

double Decimal::toDouble() const {
    std::string s = toString();
    double v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

std::string Decimal::toString(int minPlaces) const {
    u128 a = absU(units_);
    std::string whole = digitsOf(a / u128(kScale));
    std::string frac = digitsOf(a % u128(kScale));
    frac.insert(0, size_t(kMaxPlaces) - frac.size(), '0');
    if (minPlaces < 0) minPlaces = 0;
    size_t keep = frac.size();
    while (keep > 0 && keep > size_t(minPlaces) && frac[keep - 1] == '0') --keep;
    frac.resize(keep);
    if (size_t(minPlaces) > frac.size()) frac.append(size_t(minPlaces) - frac.size(), '0');
    std::string out = units_ < 0 ? "-" : "";
    out += whole;
    if (!frac.empty()) out += "." + frac;
    return out;
}

Decimal Decimal::rounded(int places) const {
    Decimal d;
    d.units_ = roundUnits(units_, places);
    return d;
}

long long Decimal::toInt() const {
    i128 w = units_ / kScale;  // truncates toward zero
    if (w > std::numeric_limits<long long>::max() || w < std::numeric_limits<long long>::min())
        throw DecimalError("decimal too large for a whole number");
    return (long long)w;
}

int Decimal::sign() const { return units_ > 0 ? 1 : units_ < 0 ? -1 : 0; }

Decimal Decimal::fitted(int digits, int places) const {
    if (places < 0) places = 0;
    Decimal d = rounded(places);
    u128 whole = absU(d.units_) / u128(kScale);
    int wholeDigits = whole == 0 ? 0 : int(digitsOf(whole).size());
    if (wholeDigits > digits - places)
        throw DecimalError("decimal " + d.toString(places) + " does not fit in " + std::to_string(digits) +
                           " digits with " + std::to_string(places) + " places");
    return d;
}

Decimal Decimal::operator-() const {
    Decimal d;
    d.units_ = -units_;
    return d;
}

Decimal Decimal::operator+(const Decimal& o) const {
    Decimal d;
    d.units_ = checked(units_ + o.units_);  // both below 10^31: no 128-bit overflow
    return d;
}

Decimal Decimal::operator-(const Decimal& o) const {
    Decimal d;
    d.units_ = checked(units_ - o.units_);
    return d;
}

Decimal Decimal::operator*(const Decimal& o) const {
    U256 p = mul128(absU(units_), absU(o.units_));
    Decimal d;
    d.units_ = signedResult(divRound(p, u128(kScale)), (units_ < 0) != (o.units_ < 0));
    return d;
}

Decimal Decimal::operator/(const Decimal& o) const {
    if (o.units_ == 0) throw DecimalError("division by zero");
    U256 n = mul128(absU(units_), u128(kScale));
    Decimal d;
    d.units_ = signedResult(divRound(n, absU(o.units_)), (units_ < 0) != (o.units_ < 0));
    return d;
}

}  // namespace dh::rt
