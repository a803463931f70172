/*
 * Ties the promotions to the banner: an answer fills the list, a selection sets the promotion on
 * show, and a click opens it.
 */
#pragma once

#include "news/banners/AInfoElementHandler.h"
#include "news/banners/Pub.h"

/// The promotions banner.
class PubHandler : public AInfoElementHandler
{
    Q_OBJECT
    QML_ELEMENT

public:
    using AInfoElementHandler::AInfoElementHandler;

    void SelectElement() override;
    void OnClick() override;

    /// Absent until the answer has come.
    std::optional<QList<Pub>> pubs;
    std::optional<QList<Pub>> pubsQueue;
    // Absent until a first selection; OnClick does nothing before that.
    std::optional<Pub> selected;

protected:
    void Success() override;
    void SortList() override { KeepCurrent(*pubs); }
};
