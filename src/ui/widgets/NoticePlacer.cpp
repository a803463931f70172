/*
 * Recomputes the notice's place whenever something it depends on changes. `Follow` answers a
 * change in the set of cards by renewing the connections to them; `Place` answers a move or
 * resize, gathers the cards' rectangles in the item's coordinates and announces a result that
 * differs.
 */
#include "ui/widgets/NoticePlacer.h"

#include "platform/Platform.h"
#include "ui/widgets/ShownCards.h"

void NoticePlacer::Awake()
{
    auto& shown = Platform::Get().Service<ShownCards>();
    connect(&shown, &ShownCards::changed, this, &NoticePlacer::Follow);
    for (QQuickItem* item : {Item(), notice}) {
        connect(item, &QQuickItem::widthChanged, this, &NoticePlacer::Place);
        connect(item, &QQuickItem::heightChanged, this, &NoticePlacer::Place);
    }
    // Takes in the cards that were shown before this component connected.
    Follow();
}

void NoticePlacer::Follow()
{
    // The old connections go first: a card still shown would otherwise be connected twice, and one
    // no longer listed would go on calling `Place`.
    for (const auto& connection : std::exchange(m_cardMoves, {}))
        disconnect(connection);
    for (QQuickItem* card : Platform::Get().Service<ShownCards>().Cards())
        for (const auto change : {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::widthChanged,
                                  &QQuickItem::heightChanged})
            m_cardMoves.append(connect(card, change, this, &NoticePlacer::Place));
    Place();
}

void NoticePlacer::Place()
{
    // A card's own scale, as it springs open, is left out: the notice stays where the open card leaves room.
    QList<QRectF> cards;
    // A card without a parent or in another window has no position that could be mapped into this
    // item.
    for (const QQuickItem* card : Platform::Get().Service<ShownCards>().Cards())
        if (card->parentItem() && card->window() == Item()->window())
            cards.append(card->parentItem()->mapRectToItem(Item(), QRectF(card->position(), card->size())));
    // The notice's size does not include its scale, so shrinking it does not feed back into the
    // next result.
    const auto place = NoticePlacement::Of(Item()->size(), notice->size(), usualTop, cards, gap);
    // Card moves that leave the place as it was do not wake the bindings on `top` and `scale`.
    if (place == m_place)
        return;
    m_place = place;
    emit placed();
}
