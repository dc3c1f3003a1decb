#!/usr/bin/env python3
"""Reference figures for tst_performance, worked out apart from the program.

The money-weighted return is the root of the dated flows' net present value
(actual days / 365), found with mpmath at 50 digits; the time-weighted return
chains the holding's value from record to record as the performance help
describes it. Run it to print the figures the test's tables hold.
"""
from datetime import date
from mpmath import mp, mpf, findroot

mp.dps = 50


def xirr(flows, guess=0.1):
    d0 = min(d for d, _ in flows)
    def npv(r):
        return sum(mpf(a) / (1 + r) ** (mpf((d - d0).days) / 365) for d, a in flows)
    return findroot(npv, mpf(guess))


def twr(records, price, valuation):
    """records: (date, price, shares, book value) in date order."""
    units = mpf(0)
    last_price = mpf(0)
    growth = mpf(1)
    value_after = mpf(0)
    for d, p, sh, bv in records:
        if p > 0:
            last_price = mpf(p)
        before = units * last_price
        if value_after > 0:
            growth *= before / value_after
        units += mpf(sh)
        after = units * last_price
        paid, received = max(mpf(bv), 0), max(-mpf(bv), 0)
        growth *= (after + received) / (before + paid)
        value_after = after
    end = valuation if units > 0 else records[-1][0]
    if units > 0:
        growth *= units * mpf(price) / value_after
    days = (end - records[0][0]).days
    return growth ** (mpf(365) / days) - 1


def show(name, v):
    print(f"{name}: {mp.nstr(v * 100, 12)} %")


# The spreadsheet example of an annual internal return on irregular dates.
show("spreadsheet example", xirr([(date(2008, 1, 1), -10000), (date(2008, 3, 1), 2750),
                                  (date(2008, 10, 30), 4250), (date(2009, 2, 15), 3250),
                                  (date(2009, 4, 1), 2750)]))

# Purchases, a cash dividend, a cash fee and a sale; valued at 14 on 2023-01-02.
mixed = [(date(2020, 1, 1), 10, 100, 1010), (date(2020, 7, 1), 0, 0, -50),
         (date(2021, 1, 1), 12, 50, 610), (date(2021, 6, 30), 0, 0, 25),
         (date(2022, 1, 3), 15, -60, -890), (date(2022, 7, 1), 0, 0, -30)]
val = date(2023, 1, 2)
show("mixed, money-weighted", xirr([(d, -bv) for d, _, _, bv in mixed] + [(val, 90 * 14)]))
show("mixed, time-weighted", twr(mixed, 14, val))

# A cash dividend after everything was sold belongs to the holding that
# ended: its growth is (1100 + 50) / 1000 from the purchase to the dividend.
show("dividend after the sale, money-weighted",
     xirr([(date(2021, 3, 1), -1000), (date(2022, 3, 1), 1100), (date(2022, 6, 1), 50)]))
show("dividend after the sale, time-weighted",
     (mpf(1150) / 1000) ** (mpf(365) / (date(2022, 6, 1) - date(2021, 3, 1)).days) - 1)

# A fee before the first purchase counts with it: growth 1000 / 1020, then 1100 / 1000.
show("fee first, money-weighted",
     xirr([(date(2021, 2, 1), -20), (date(2021, 3, 1), -1000), (date(2022, 3, 1), 1100)]))
show("fee first, time-weighted",
     (mpf(1100) / 1020) ** (mpf(365) / (date(2022, 3, 1) - date(2021, 2, 1)).days) - 1)

# A large purchase just before a fall.
fall = [(date(2020, 1, 1), 100, 10, 1000), (date(2020, 12, 31), 200, 100, 20000)]
val = date(2021, 12, 31)
show("fall, money-weighted", xirr([(d, -bv) for d, _, _, bv in fall] + [(val, 110 * 150)], -0.2))
show("fall, time-weighted", twr(fall, 150, val))

# The sample book at 20.00 a share, valued on 1995-12-31.
sample = {
    1: [(date(1994, 2, 14), 12.5, 400, 5045), (date(1994, 12, 15), 13.1, 22.5, 0),
        (date(1995, 3, 31), 14.2, -3.1, 0), (date(1995, 6, 5), 16.75, 100, 1705)],
    2: [(date(1994, 3, 2), 18.25, 200, 3685), (date(1994, 9, 30), 0, 0, -48),
        (date(1995, 3, 31), 0, 0, -52), (date(1995, 8, 21), 21.4, -50, -1045)],
    3: [(date(1994, 5, 20), 15, 300, 4550), (date(1995, 1, 18), 22, -100, -2160),
        (date(1995, 4, 10), 0, 0, 25), (date(1995, 11, 3), 19.5, 150, 2970)],
    4: [(date(1994, 6, 1), 9.8, 500, 4900), (date(1994, 12, 31), 10.2, 31.25, 0),
        (date(1995, 6, 30), 11.05, -4.5, 0)],
}
val = date(1995, 12, 31)
book = []
for fund, recs in sample.items():
    shares = sum(mpf(sh) for _, _, sh, _ in recs)
    value = shares * 20
    flows = [(d, -bv) for d, _, _, bv in recs]
    book += flows
    money_in = sum(bv for *_, bv in recs if bv > 0)
    money_out = -sum(bv for *_, bv in recs if bv < 0)
    print(f"fund {fund}: in {money_in} out {money_out} value {mp.nstr(value, 12)} "
          f"gain {mp.nstr(value + money_out - money_in, 12)} "
          f"part {mp.nstr((value + money_out - money_in) / money_in * 100, 12)} %")
    show(f"fund {fund}, money-weighted", xirr(flows + [(val, value)]))
    show(f"fund {fund}, time-weighted", twr(recs, 20, val))
total = sum(sum(mpf(sh) for _, _, sh, _ in recs) for recs in sample.values()) * 20
show("book, money-weighted", xirr(book + [(val, total)]))
