/*
 * Stores the promotions of an answer, orders them, then shows one and remembers it for a click.
 */
#include "news/banners/PubHandler.h"

void PubHandler::Success()
{
    auto records = ReadAnswer<Pub>();
    if (!records)
        return;
    pubs = std::move(*records);
    // SortList dereferences pubs, so the list is stored first.
    SortList();
    SelectElement();
}

void PubHandler::SelectElement()
{
    if (!pubs || pubs->isEmpty())
        return;
    selected = AInfoElementHandler::SelectElement(*pubs, pubsQueue);
    Show(*selected);
}

void PubHandler::OnClick()
{
    if (!selected)
        return;
    SetDetailsIcon("wrapped-gift");
    ShowDetails(*selected);
}
