/*
 * Builds the grid from the answer data and then moves items between cells and bar. Each change of
 * place goes through Move(), which keeps m_bar in step with the items' places.
 */
#include "quiz/rules/PlacementGrid.h"

#include "foundation/EnumerableExtensions.h"

bool PlacementGrid::Item::CheckAnswer() const
{
    // A distractor is right only while it lies in the bar.
    return locked || place == (element.goodAnswer ? element.caseAnswer : bar);
}

Result<PlacementGrid> PlacementGrid::Of(const QList<AnswerTWHData>& answers)
{
    PlacementGrid grid;
    // A response that is not a good answer is given: it is locked and starts in its cell. With no
    // first entry, value(0) yields an empty one and the loop does nothing.
    for (const AnswerTWHElement& element : answers.value(0).responses)
        grid.m_items.append({element, bar, !element.goodAnswer});
    for (const AnswerTWHElement& element : answers.value(1).intrus)
        grid.m_items.append({element});

    QStringList claimed;
    for (int number = 0; number < grid.m_items.size(); ++number) {
        const Item item = grid.m_items[number];
        const QString& name = item.element.caseAnswer;
        if (item.locked || item.element.goodAnswer) {
            const auto cell = GetCell(name);
            if (!cell || claimed.contains(name))
                return Error{QString("\"%1\" is no free cell").arg(name)};
            claimed << name;
            // Cell "C1" is column 2, row 0, so it needs 3 by 1; joined with the initial 2 by 2,
            // the grid becomes 3 by 2.
            grid.m_size = grid.m_size.expandedTo({cell->x() + 1, cell->y() + 1});
        }
        // This also fills m_bar, which is empty until now although items start with `bar` as their
        // place.
        grid.Move(number, item.locked ? name : bar);
    }
    return grid;
}

std::optional<QPoint> PlacementGrid::GetCell(const QString& name)
{
    // The length is tested first, so that both characters exist when they are read.
    if (name.size() != 2 || name[0] < 'A' || name[0] > 'F' || name[1] < '1' || name[1] > '6')
        return {};
    return QPoint(name[0].unicode() - 'A', name[1].unicode() - '1');
}

QStringList PlacementGrid::CellNames() const
{
    QStringList names;
    for (int row = 0; row < m_size.height(); ++row) {
        for (int column = 0; column < m_size.width(); ++column)
            names << QChar('A' + column) + QString::number(row + 1);
    }
    return names;
}

bool PlacementGrid::TakesDrops(const QString& place) const
{
    const auto lockedThere = [&](const Item& item) { return item.locked && item.place == place; };
    return place == bar || (CellNames().contains(place) && std::ranges::none_of(m_items, lockedThere));
}

void PlacementGrid::ShuffleAnswers()
{
    m_bar = EnumerableExtensions::Shuffle(m_bar);
}

void PlacementGrid::Drop(int item, const QString& place)
{
    if (m_items[item].locked || !TakesDrops(place))
        return;
    // The occupant moves first, while the item's place still tells where it came from. If item 0
    // in A1 is dropped on B1, item 1 goes from B1 to A1, then item 0 to B1. The bar holds many
    // items, so nothing is swapped there.
    if (const auto occupant = std::ranges::find(m_items, place, &Item::place);
        place != bar && occupant != m_items.end())
        Move(int(occupant - m_items.begin()), QString(m_items[item].place));
    Move(item, place);
}

void PlacementGrid::Move(int item, const QString& place)
{
    m_items[item].place = place;
    // Removing before appending keeps an item from standing in the bar twice; one dropped there
    // again goes to the end.
    m_bar.removeOne(item);
    if (place == bar)
        m_bar << item;
}
