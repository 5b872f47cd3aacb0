// Exact decimal numbers for DECIMAL fields: up to 31 digits in all, up to 8
// places after the point. Arithmetic is exact for +, - and *; division and
// conversion to fewer places round half away from zero.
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
    // Nearest decimal with `places` places (half away from zero).
    static Decimal fromDouble(double v, int places = kMaxPlaces);
    // Parses "-123.45" (a point or a comma as decimal separator). Throws
    // DecimalError on anything else.
    static Decimal parse(std::string_view text);

    double toDouble() const;
    // Plain text, no grouping, point as separator, at least `minPlaces` places
    // ("12.5" with minPlaces 2 is "12.50"); trailing zeros beyond minPlaces cut.
    std::string toString(int minPlaces = 0) const;
    // Rounded half away from zero to `places` places.
    Decimal rounded(int places) const;
    // Truncated toward zero to a whole number.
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
