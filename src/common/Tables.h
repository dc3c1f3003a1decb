#pragma once
// Bounded tables of the shared state. Every lower bound is 0; allocating sets
// the upper bounds and clears every element; an index outside the bounds, or
// any use of a released table, throws CalcError (reported by the calculation
// as "Wrong entry, try again"), never touches memory it does not own.
#include <vector>
#include <QString>
#include <QVariant>
#include "common/Currency.h"

// A mixed value holds a number or a text (or a date); an invalid QVariant is empty.
using Mixed = QVariant;

template <typename T>
class Table1 {
public:
    void allocate(int upper)
    {
        if (upper < 0)
            throw CalcError("bad bounds");
        m_data.assign(size_t(upper) + 1, T());
        m_allocated = true;
    }
    void release()
    {
        m_data.clear();
        m_allocated = false;
    }
    bool allocated() const { return m_allocated; }
    int upper() const { return int(m_data.size()) - 1; }
    bool inBounds(int i) const { return m_allocated && i >= 0 && i < int(m_data.size()); }
    T& operator()(int i)
    {
        check(i);
        return m_data[size_t(i)];
    }
    const T& operator()(int i) const
    {
        check(i);
        return m_data[size_t(i)];
    }

private:
    void check(int i) const
    {
        if (!inBounds(i))
            throw CalcError("index out of bounds");
    }
    std::vector<T> m_data;
    bool m_allocated = false;
};

// Indexed (column, row).
template <typename T>
class Table2 {
public:
    void allocate(int upperCol, int upperRow)
    {
        if (upperCol < 0 || upperRow < 0)
            throw CalcError("bad bounds");
        m_cols = upperCol + 1;
        m_rows = upperRow + 1;
        m_data.assign(size_t(m_cols) * size_t(m_rows), T());
        m_allocated = true;
    }
    void release()
    {
        m_data.clear();
        m_cols = m_rows = 0;
        m_allocated = false;
    }
    bool allocated() const { return m_allocated; }
    int upperCol() const { return m_cols - 1; }
    int upperRow() const { return m_rows - 1; }
    bool inBounds(int c, int r) const { return m_allocated && c >= 0 && c < m_cols && r >= 0 && r < m_rows; }
    T& operator()(int c, int r)
    {
        check(c, r);
        return m_data[size_t(r) * size_t(m_cols) + size_t(c)];
    }
    const T& operator()(int c, int r) const
    {
        check(c, r);
        return m_data[size_t(r) * size_t(m_cols) + size_t(c)];
    }

private:
    void check(int c, int r) const
    {
        if (!inBounds(c, r))
            throw CalcError("index out of bounds");
    }
    std::vector<T> m_data;
    int m_cols = 0;
    int m_rows = 0;
    bool m_allocated = false;
};

using CurrencyTable1 = Table1<Currency>;
using CurrencyTable2 = Table2<Currency>;
using TextTable1 = Table1<QString>;
using TextTable2 = Table2<QString>;
using MixedTable2 = Table2<Mixed>;
