#pragma once
// Fixed-point amount: a signed 64-bit count of 1/10000 units.
// Sums, differences and products with whole numbers are exact and checked:
// a result outside the 64-bit range throws CalcError, which the calculation
// that caught it reports as "Wrong entry, try again".
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <QString>

class CalcError : public std::runtime_error {
public:
    explicit CalcError(const char* what) : std::runtime_error(what) {}
};

class Currency {
public:
    static constexpr int64_t Scale = 10000;

    constexpr Currency() = default;
    // Whole number of units (12 -> 12.0000).
    static Currency fromInt(int64_t units);
    static constexpr Currency fromRaw(int64_t raw)
    {
        Currency c;
        c.m_raw = raw;
        return c;
    }
    // Nearest 1/10000 of the exact value the double holds, ties to even.
    // NaN, infinities and values outside the range throw CalcError.
    static Currency fromDouble(double v);
    // The same, answering nothing where fromDouble throws: a typed number
    // beyond the range is no amount, and its reader says so.
    static std::optional<Currency> tryFromDouble(double v);

    constexpr int64_t raw() const { return m_raw; }
    double toDouble() const { return double(m_raw) / double(Scale); }
    constexpr bool isZero() const { return m_raw == 0; }

    Currency operator+(Currency o) const;
    Currency operator-(Currency o) const;
    Currency operator-() const;
    Currency operator*(int64_t k) const;
    Currency& operator+=(Currency o) { return *this = *this + o; }
    Currency& operator-=(Currency o) { return *this = *this - o; }

    constexpr auto operator<=>(const Currency&) const = default;

private:
    int64_t m_raw = 0;
};

// The product of two amounts, to the nearest 1/10000, ties to even; a result
// outside the range throws CalcError.
Currency Product(Currency a, Currency b);

// Nearest integer, ties to even; outside -32768..32767 throws CalcError.
int16_t RoundToInt16(double v);
int16_t RoundToInt16(Currency v);

// A double that is NaN or infinite (a division by zero) throws CalcError;
// otherwise it is returned unchanged. Calculations call it on their quotients.
double CheckedDouble(double v);
