#!/usr/bin/env python3
"""Known answers for the loan tests (tst_loansolve.cpp), worked out apart
from the program.

Spreadsheet functions: PMT, PV, NPER and RATE from their closed forms in
40-digit decimal arithmetic (RATE by bisection to 1e-30), for a monthly
rate i = (1 + j / g) ^ (1 / e) - 1 of the nominal annual rate j compounded g
times a year (e months a period):

    PMT = P * i / (1 - (1 + i) ^ -n)        PV = M * (1 - (1 + i) ^ -n) / i
    NPER = -ln(1 - P * i / M) / ln(1 + i)   RATE: the i with PV(i, n, M) = P

Extra payments: a plain month-by-month loop in binary floating point (as a
spreadsheet's rows would run): each month the interest on the balance, the
payment's principal, the extra, the last payment only what is left. The
monthly payment of a loan solved for its payment is the screen's own (the
annual rate held in single precision, the discount factor of the single
precision quotient), replayed here from its rule.

Run: python3 tests/calc/retire/loan_known_answers.py
"""
import math
import struct
from decimal import Decimal as D, getcontext, ROUND_HALF_EVEN, ROUND_HALF_UP

getcontext().prec = 40

CHOICES = {"Monthly": (12, 1), "BiMonthly": (6, 2), "Quarterly": (3, 4), "SemiAnnually": (2, 6), "Annually": (1, 12)}


def monthly(j, g, e):
    return (1 + D(j) / g) ** (D(1) / e) - 1


def pmt(P, i, n):
    return D(P) * i / (1 - (1 + i) ** -n)


def pv(M, i, n):
    return D(M) * (1 - (1 + i) ** -n) / i


def nper(P, i, M):
    return -(1 - D(P) * i / D(M)).ln() / (1 + i).ln()


def rate(P, M, n):
    lo, hi = D(0), D(M) / D(P)
    while hi - lo > D("1e-30"):
        mid = (lo + hi) / 2
        if pv(M, mid, n) > D(P):
            lo = mid
        else:
            hi = mid
    return (lo + hi) / 2


def cents(x):
    """A double as the program shows it: to 1/10000 (ties to even), then to the cent."""
    four = D(x).quantize(D("0.0001"), ROUND_HALF_EVEN)
    return four.quantize(D("0.01"), ROUND_HALF_UP)


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def screen_payment(P, ratePercent, months, g, e):
    """The screen's payment for a given amount: the rule of its payment box."""
    j = f32(ratePercent / 100.0)
    q = 1.0 + j / g
    i = q ** (1.0 / e) - 1.0
    v = 1.0 / (f32(q) ** (g * (months / 12.0)))
    return P * i / (1.0 - v), i


def part_table(P, i, M, months):
    """The screen's table without extras (one row a month): total interest."""
    b, h = P, P * i
    l = M - h
    total = 0.0
    for _ in range(months):
        total += h
        b -= l
        h = i * b
        l = M - h
    return total


def with_extras(P, i, M, months, monthly_extra, start, oneoffs):
    b = P
    total_interest = 0.0
    last = None
    for m in range(1, months + 1):
        h = b * i
        l = min(M - h, b)
        x = (monthly_extra if m >= start else 0.0) + oneoffs.get(m, 0.0)
        x = max(0.0, min(x, b - l))
        left = b - l - x
        if left <= 0.00005 or m == months:
            l += left
            left = 0.0
        total_interest += h
        last = (m, h + l + x, h, l, x)
        b = left
        if b == 0:
            break
    return last, total_interest


def spreadsheet_rows():
    loans = [
        ("200,000 at 6% over 360", 200000, 6, 360, 1500),
        ("100,000 at 10% over 300", 100000, 10, 300, 1000),
        ("10,000 at 10% over 48", 10000, 10, 48, 300),
    ]
    print("// name, compounding, amount, rate %, months, payment for PV and RATE (PMT to the cent),")
    print("// PMT, PV, payment for NPER, NPER, RATE as the annual rate %")
    for name, P, j, n, other in loans:
        for comp, (g, e) in CHOICES.items():
            i = monthly(D(j) / 100, g, e)
            M = pmt(P, i, n)
            Mc = M.quantize(D("0.01"), ROUND_HALF_UP)
            amount = pv(Mc, i, n)
            months = nper(P, i, D(other))
            r = rate(P, Mc, n)
            annual = g * ((1 + r) ** e - 1) * 100
            print(f'{name} {comp}: PMT {M:.10f} PV({Mc}) {amount:.10f} NPER({other}) {months:.10f} '
                  f'RATE({Mc}) {annual:.12f}%')


def extras_rows():
    P, j, n = 200000.0, 6.0, 360
    M, i = screen_payment(P, j, n, 12, 1)
    base = part_table(P, i, M, n)
    print(f"screen payment {M:.10f}, interest without extras {cents(base)} (raw {base:.6f})")
    b, h = P, P * i
    for _ in range(359):
        b -= M - h
        h = i * b
    print(f"balance at the start of month 360 without extras {cents(b)}")
    for name, x, start, oneoffs in [
        ("200 a month from month 1", 200.0, 1, {}),
        ("10,000 in month 12", 0.0, 1, {12: 10000.0}),
        ("both", 200.0, 1, {12: 10000.0}),
    ]:
        (m, last, h, l, xx), interest = with_extras(P, i, M, n, x, start, oneoffs)
        paid_with = cents(P + float(D(interest).quantize(D("0.0001"), ROUND_HALF_EVEN)))
        paid_without = cents(P + float(D(base).quantize(D("0.0001"), ROUND_HALF_EVEN)))
        print(f"{name}: months {m}, last payment {cents(last)} (interest {cents(h)}, principal {cents(l)}, "
              f"extra {cents(xx)}), interest {cents(interest)}, saved {cents(base) - cents(interest)}, "
              f"paid {paid_with} against {paid_without}, saved {paid_without - paid_with}")


if __name__ == "__main__":
    spreadsheet_rows()
    extras_rows()
