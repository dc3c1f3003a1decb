#pragma once
// A screen's Grid behind the GridWriter the growth calculations write to.
// The texts are gathered first and go into the grid at commit() in one
// piece: a whole table when the calculation emptied the grid, else the rows
// it wrote.
#include <algorithm>
#include "calc/growth/SavingsCalc.h"
#include "common/Grid.h"

class GridAdapter : public GridWriter {
public:
    explicit GridAdapter(Grid* grid) : m_grid(grid), m_rows(grid->rows()), m_cols(grid->cols()) {}
    ~GridAdapter() override { commit(); }

    int rows() const override { return m_rows; }
    void setRows(int rows) override
    {
        m_rows = std::max(0, rows);
        m_resized = true;
    }
    void setText(int row, int col, const QString& text) override
    {
        if (row < 0 || col < 0 || row >= m_rows || col >= m_cols || col >= 32)
            return;
        if (row >= m_texts.size()) {
            m_texts.resize(row + 1);
            m_set.resize(row + 1);
        }
        QStringList& line = m_texts[row];
        while (line.size() <= col)
            line.append(QString());
        line[col] = text;
        m_set[row] |= 1u << col;
    }
    void clearBelowHeading() override
    {
        m_texts.resize(std::min<qsizetype>(m_texts.size(), 1));
        m_set.resize(m_texts.size());
        m_cleared = true;
    }

    // Writes what was gathered into the grid (once).
    void commit()
    {
        if (m_cleared)
            m_grid->setBlock({.rows = m_rows, .texts = m_texts.mid(1)});
        else if (m_resized)
            m_grid->setRows(m_rows);
        // Cells written where the grid was not emptied (and the heading
        // row): each run of written cells of a row in one piece; the cells
        // not written keep their texts.
        const qsizetype last = m_cleared ? std::min<qsizetype>(1, m_texts.size()) : m_texts.size();
        for (int r = 0; r < last; ++r) {
            const quint32 set = m_set[r];
            for (int c = 0; c < m_texts[r].size();) {
                if (!(set & (1u << c))) {
                    ++c;
                    continue;
                }
                int end = c;
                while (end < m_texts[r].size() && (set & (1u << end)))
                    ++end;
                m_grid->setBlock(r, c, {m_texts[r].mid(c, end - c)});
                c = end;
            }
        }
        m_cleared = m_resized = false;
        m_texts.clear();
        m_set.clear();
    }

private:
    Grid* m_grid;
    int m_rows;
    int m_cols;
    bool m_resized = false;
    bool m_cleared = false;
    // Rows from row 0; a row's texts from column 0, and which were written.
    QVector<QStringList> m_texts;
    QVector<quint32> m_set;
};
