#pragma once

#include "platform/Result.h"
#include "quiz/records/AnswerData.h"

#include <QPoint>
#include <QSize>

/// Where the items of a place-in-grid question lie: each in a cell of its own, or in the bar.
///
/// A cell is named by the letter of its column and the number of its row, from "A1" to "F6". The grid is just
/// large enough for the cells that the question names, and at least 2 by 2.
class PlacementGrid
{
public:
    static inline const QString bar = "Bar";

    struct Item {
        AnswerTWHElement element;
        QString place = bar; ///< The name of its cell, or `bar`.
        bool locked = false; ///< It is given, and cannot be moved.

        bool CheckAnswer() const;
    };

    /// The responses of the first entry, then the distractors of the second. Fails for a question that
    /// cannot be answered: an item belongs in no cell of a grid, or in another item's cell.
    static Result<PlacementGrid> Of(const QList<AnswerTWHData>& answers);
    /// The column and row of a cell, counted from 0.
    static std::optional<QPoint> GetCell(const QString& name);

    QSize Size() const { return m_size; }
    /// Row by row.
    QStringList CellNames() const;
    const QList<Item>& Items() const { return m_items; }
    /// The numbers of the items in the bar, in the order that they lie there.
    const QList<int>& Bar() const { return m_bar; }
    /// The bar, and every cell that holds no given item.
    bool TakesDrops(const QString& place) const;

    void ShuffleAnswers();
    /// Moves the item there, if it may go. What the cell held goes to where the item came from.
    void Drop(int item, const QString& place);

private:
    void Move(int item, const QString& place);

    QList<Item> m_items;
    QList<int> m_bar;
    QSize m_size{2, 2};
};
