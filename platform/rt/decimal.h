// Exact decimal numbers for DECIMAL fields: up to 31 digits in all, up to 8
// places after the point. Arithmetic is exact for +, - and *; division and
// conversion to fewer places round half away from zero. Every value is held
// with 8 places, so the whole part has at most 23 digits; a result beyond
// that throws DecimalError.
#pragma once
#include <compare>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace dh::rt {

struct DecimalError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Decimal {
public:
    static constexpr int kMaxPlaces = 8;

    Decimal() = default;
    Decimal(long long v);  // NOLINT: whole numbers convert implicitly
    // Nearest decimal with `places` places (half away from zero), rounding
    // the double's decimal digits: 15 significant digits below 10^15 (so that
    // 4.35 * 100, held as 434.99999999999994, rounds to 435), every whole
    // digit above. Throws DecimalError for NaN, infinity or too large values.
    static Decimal fromDouble(double v, int places = kMaxPlaces);
    // Parses "-123.45" (a point or a comma as decimal separator, blanks
    // around allowed; digits beyond 8 places round). Throws DecimalError on
    // anything else.
    static Decimal parse(std::string_view text);

    double toDouble() const;
    // Plain text, no grouping, point as separator, at least `minPlaces` places
    // ("12.5" with minPlaces 2 is "12.50"); trailing zeros beyond minPlaces cut.
    std::string toString(int minPlaces = 0) const;
    // Rounded half away from zero to `places` places (negative places round
    // to tens, hundreds, ...).
    Decimal rounded(int places) const;
    // For a DECIMAL field of `digits` digits with `places` places: the value
    // rounded to `places`; throws DecimalError when its whole part needs more
    // than digits - places digits.
    Decimal fitted(int digits, int places) const;
    // Truncated toward zero to a whole number; throws DecimalError beyond
    // the range of long long.
    long long toInt() const;
    int sign() const;
    bool isZero() const { return units_ == 0; }

    Decimal operator-() const;
    Decimal operator+(const Decimal& o) const;
    Decimal operator-(const Decimal& o) const;
    Decimal operator*(const Decimal& o) const;  // rounded to kMaxPlaces
    Decimal operator/(const Decimal& o) const;  // rounded to kMaxPlaces; throws on /0
    Decimal& operator+=(const Decimal& o) { return *this = *this + o; }
    Decimal& operator-=(const Decimal& o) { return *this = *this - o; }
    bool operator==(const Decimal& o) const = default;
    std::strong_ordering operator<=>(const Decimal& o) const { return units_ <=> o.units_; }

private:
    __int128 units_ = 0;  // value times 10^kMaxPlaces
};

}  // namespace dh::rt
