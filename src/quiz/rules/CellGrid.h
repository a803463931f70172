#pragma once

#include <QList>
#include <QString>

#include <optional>

/// The square grid over a picture: which cells are right, and which the child has selected.
/// Cells are numbered from 0, row by row from the top left.
class CellGrid
{
public:
    CellGrid() = default;
    /// Entries of `gridAnswer` that repeat, or name no cell, do not count.
    CellGrid(int side, const QList<int>& gridAnswer);

    /// 3 for "3x3". There are five sizes, from "2x2" to "6x6".
    static std::optional<int> SideOf(const QString& gridSize);

    int Side() const { return m_side; }
    bool Has(int cell) const { return cell >= 0 && cell < m_answer.size(); }
    const QList<bool>& Selection() const { return m_answer; }
    void Toggle(int cell);
    /// The first right cell that is not selected.
    std::optional<int> Hint() const;

    int DifferencesCount() const { return int(m_result.count(true)); }
    int DifferencesFounded() const { return int(m_answer.count(true) - DifferencesErrors().size()); }
    /// The cells that are selected and not right.
    QList<int> DifferencesErrors() const;
    bool IsExact() const { return m_answer == m_result; }

private:
    int m_side = 0;
    QList<bool> m_answer;
    QList<bool> m_result;
};
