/*
 * Does checked fixed-point arithmetic on 64-bit counts of 1/10000: a result that does not fit
 * throws CalcError instead of wrapping. Conversions from double and products of two amounts go
 * through 128-bit integers, so the exact value is rounded just once, ties to even.
 */
#include "common/Currency.h"

#include <cmath>
#include <limits>

Currency Currency::fromInt(int64_t units)
{
    int64_t r;
    if (__builtin_mul_overflow(units, Scale, &r))
        throw CalcError("overflow");
    return fromRaw(r);
}

Currency Currency::fromDouble(double v)
{
    if (!std::isfinite(v))
        throw CalcError("not a number");
    if (v == 0.0)
        return Currency();
    // v = mant * 2^exp exactly, mant a 53-bit integer; the product with 10000
    // is then an exact integer divided by a power of two, rounded ties-to-even.
    int exp = 0;
    const double frac = std::frexp(std::fabs(v), &exp);
    const __int128 mant = static_cast<__int128>(std::ldexp(frac, 53));
    exp -= 53;
    // With exp >= 0 the value is at least 2^52, so ten thousand times it is
    // beyond the 64-bit range; shifting it would also leave the 128 bits.
    if (exp >= 0)
        throw CalcError("overflow");
    const __int128 n = mant * Scale; // below 2^67
    const int shift = -exp;
    __int128 q = 0;
    // From 120 on, n (below 2^67) is far less than half of 2^shift, so q stays 0; tiny doubles
    // would otherwise shift by more than the 128 bits there are.
    if (shift < 120) {
        q = n >> shift;
        const __int128 rem = n - (q << shift);
        const __int128 half = __int128(1) << (shift - 1);
        // 0.03125 gives 312.5 and stays at 312; 0.09375 gives 937.5 and goes up to 938.
        if (rem > half || (rem == half && (q & 1)))
            ++q;
    }
    // q is a magnitude, so the negation below cannot overflow.
    if (q > std::numeric_limits<int64_t>::max())
        throw CalcError("overflow");
    const int64_t r = static_cast<int64_t>(q);
    return fromRaw(v < 0 ? -r : r);
}

std::optional<Currency> Currency::tryFromDouble(double v)
{
    try {
        return fromDouble(v);
    } catch (const CalcError&) {
        return std::nullopt;
    }
}

Currency Currency::operator+(Currency o) const
{
    int64_t r;
    if (__builtin_add_overflow(m_raw, o.m_raw, &r))
        throw CalcError("overflow");
    return fromRaw(r);
}

Currency Currency::operator-(Currency o) const
{
    int64_t r;
    if (__builtin_sub_overflow(m_raw, o.m_raw, &r))
        throw CalcError("overflow");
    return fromRaw(r);
}

Currency Currency::operator-() const
{
    // The lowest raw value has no positive counterpart in 64 bits.
    if (m_raw == std::numeric_limits<int64_t>::min())
        throw CalcError("overflow");
    return fromRaw(-m_raw);
}

Currency Currency::operator*(int64_t k) const
{
    int64_t r;
    if (__builtin_mul_overflow(m_raw, k, &r))
        throw CalcError("overflow");
    return fromRaw(r);
}

int16_t RoundToInt16(double v)
{
    if (!std::isfinite(v))
        throw CalcError("not a number");
    const double r = std::nearbyint(v); // default rounding mode: ties to even
    // Tested after rounding: 32767.4 passes as 32767, while 32767.5 becomes 32768 and throws.
    if (r < -32768.0 || r > 32767.0)
        throw CalcError("overflow");
    return static_cast<int16_t>(r);
}

int16_t RoundToInt16(Currency v)
{
    int64_t q = v.raw() / Currency::Scale;
    int64_t rem = v.raw() % Currency::Scale;
    // Division truncates toward zero; stepping down to the floor lets one tie rule serve both
    // signs. For -2.5, q -2 and rem -5000 become -3 and 5000, and the odd q goes back up to -2.
    if (rem < 0) {
        rem += Currency::Scale;
        --q;
    }
    if (rem > Currency::Scale / 2 || (rem == Currency::Scale / 2 && (q & 1)))
        ++q;
    if (q < -32768 || q > 32767)
        throw CalcError("overflow");
    return static_cast<int16_t>(q);
}

double CheckedDouble(double v)
{
    if (!std::isfinite(v))
        throw CalcError("not a number");
    return v;
}

Currency Product(Currency a, Currency b)
{
    // Both factors carry the scale, so one division by it remains.
    const __int128 p = __int128(a.raw()) * __int128(b.raw());
    __int128 q = p / Currency::Scale;
    __int128 rem = p % Currency::Scale;
    if (rem < 0) {
        rem += Currency::Scale;
        --q;
    }
    if (2 * rem > Currency::Scale || (2 * rem == Currency::Scale && (q & 1)))
        ++q;
    // The lowest 64-bit value is refused too, keeping the range symmetric.
    if (q > std::numeric_limits<int64_t>::max() || q < -std::numeric_limits<int64_t>::max())
        throw CalcError("overflow");
    return Currency::fromRaw(int64_t(q));
}
