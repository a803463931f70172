/*
 * Keeps the selection and the right cells as two flag lists of equal length, and answers questions
 * about the grid by comparing them cell by cell.
 */
#include "quiz/rules/CellGrid.h"

CellGrid::CellGrid(int side, const QList<int>& gridAnswer)
    : m_side(side), m_answer(side * side, false), m_result(m_answer)
{
    for (const int cell : gridAnswer) {
        if (Has(cell))
            m_result[cell] = true;
    }
}

std::optional<int> CellGrid::SideOf(const QString& gridSize)
{
    // The text must match exactly: "4x4" gives 4, while "4X4", "4x5" and "7x7" give nothing.
    for (int side = 2; side <= 6; ++side) {
        if (gridSize == QString("%1x%1").arg(side))
            return side;
    }
    return {};
}

void CellGrid::Toggle(int cell)
{
    if (Has(cell))
        m_answer[cell] = !m_answer[cell];
}

std::optional<int> CellGrid::Hint() const
{
    // Has() ends the loop, so a grid without cells has no hint.
    for (int cell = 0; Has(cell); ++cell) {
        if (m_result[cell] && !m_answer[cell])
            return cell;
    }
    return {};
}

QList<int> CellGrid::DifferencesErrors() const
{
    QList<int> errors;
    for (int cell = 0; Has(cell); ++cell) {
        if (m_answer[cell] && !m_result[cell])
            errors << cell;
    }
    return errors;
}
