#pragma once
// A screen's Grid behind the GridWriter the growth calculations write to.
#include "calc/growth/SavingsCalc.h"
#include "common/Grid.h"

class GridAdapter : public GridWriter {
public:
    explicit GridAdapter(Grid* grid) : m_grid(grid) {}
    int rows() const override { return m_grid->rows(); }
    void setRows(int rows) override { m_grid->setRows(rows); }
    void setText(int row, int col, const QString& text) override { m_grid->setText(row, col, text); }
    void clearBelowHeading() override { m_grid->clearBelowHeading(); }

private:
    Grid* m_grid;
};
