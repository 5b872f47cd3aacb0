// Number helpers: rounding and truncation on the decimal value a double
// stands for, and lenient reading of numbers from text.
#include "platform/rt/number.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace dh::rt {
namespace {

using u128 = unsigned __int128;

// |x| as m * 10^e with m an integer of at most 15 digits, no trailing zeros.
// Fifteen significant digits is what a double holds for sure, so the binary
// noise of a computed value (2.675 stored as 2.67499999999999982...) is gone
// and the decimal the value was meant to be is left.
struct Dec {
    unsigned long long m = 0;
    int e = 0;
};

Dec toDec(double x) {
    Dec d;
    if (x == 0) return d;
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(x));  // d.dddddddddddddde+XX
    for (const char* p = buf; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') d.m = d.m * 10 + static_cast<unsigned>(*p - '0');
    const char* ep = buf;
    while (*ep != 'e') ++ep;
    d.e = std::atoi(ep + 1) - 14;
    while (d.m % 10 == 0) {
        d.m /= 10;
        ++d.e;
    }
    return d;
}

u128 pow10(int n) {
    u128 r = 1;
    while (n-- > 0) r *= 10;
    return r;
}

// The double nearest to p * 10^exp, correctly rounded.
double fromDecimal(u128 p, int exp) {
    char buf[80];
    char* end = buf + 40;
    char* q = end;
    do {
        *--q = static_cast<char>('0' + static_cast<int>(p % 10));
        p /= 10;
    } while (p != 0);
    const int n = static_cast<int>(end - q);
    std::string text(q, static_cast<size_t>(n));
    text += 'e';
    text += std::to_string(exp);
    double v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

// x rounded half away from zero to a multiple of s * 10^f (s >= 1).
double roundTo(double x, unsigned long long s, int f) {
    if (x == 0) return 0.0;
    if (!std::isfinite(x)) return x;
    const double step = static_cast<double>(s) * std::pow(10.0, f);
    const double ratio = std::fabs(x) / step;
    if (ratio < 0.1) return 0.0;
    if (ratio > 1e17) return x;  // already whole steps as far as a double can tell
    const Dec d = toDec(x);
    const int k = d.e - f;
    u128 num = d.m;
    u128 den = s;
    if (k >= 0)
        num *= pow10(k);
    else
        den *= pow10(-k);
    u128 n = num / den;
    if (2 * (num % den) >= den) ++n;
    if (n == 0) return 0.0;  // never -0, which would show as "-0.00"
    const double r = fromDecimal(n * s, f);
    return x < 0 ? -r : r;
}

}  // namespace

// A step of 0 or less, or a value that is not finite, leaves x as it is.
double round(double x, double step) {
    if (!(step > 0) || !std::isfinite(step)) return x;
    const Dec s = toDec(step);
    return roundTo(x, s.m, s.e);
}

// Negative places round to tens, hundreds ... (-1 rounds to tens).
double roundPlaces(double x, int places) {
    if (places > 300 || places < -300) return x;
    return roundTo(x, 1, -places);
}

// The whole part of the decimal value x stands for (so 0.29 * 100, held as
// 28.999999999999996, gives 29); values beyond the range of long long are
// held at its ends, and NaN gives 0.
long long truncate(double x) {
    if (std::isnan(x)) return 0;
    if (x >= 9.2e18) return std::numeric_limits<long long>::max();
    if (x <= -9.2e18) return std::numeric_limits<long long>::min();
    const Dec d = toDec(x);
    long long v = 0;
    if (d.e >= 0)
        v = static_cast<long long>(static_cast<u128>(d.m) * pow10(d.e));
    else if (d.e > -20)
        v = static_cast<long long>(static_cast<u128>(d.m) / pow10(-d.e));
    return x < 0 ? -v : v;
}

// Blanks and tabs before the number are skipped; reading stops at the first
// character that cannot continue it ("12abc" is 12, "1.2.3" is 1.2, "1e5"
// is 1). Text without a digit gives 0.
double toNumber(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
    const size_t begin = i;
    bool digits = false;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, digits = true;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, digits = true;
    }
    if (!digits) return 0;
    double v = 0;
    const auto res = std::from_chars(s.data() + begin, s.data() + i, v, std::chars_format::fixed);
    if (res.ec != std::errc() || v == 0) return 0;
    return negative ? -v : v;
}

// A minus counts only before the first digit or point; later ones are
// dropped like any other character.
std::string numericOnly(std::string_view s) {
    std::string out;
    for (char c : s) {
        if ((c >= '0' && c <= '9') || c == '.')
            out += c;
        else if (c == '-' && out.empty())
            out += c;
    }
    return out;
}

}  // namespace dh::rt
