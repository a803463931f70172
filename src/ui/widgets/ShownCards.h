#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>

/// The cards that are shown at present, which notices keep clear of: a service of the run.
class ShownCards : public QObject
{
    Q_OBJECT

public:
    QList<QQuickItem*> Cards() const
    {
        QList<QQuickItem*> alive;
        for (const auto& card : m_cards)
            if (card)
                alive.append(card);
        return alive;
    }
    void Add(QQuickItem* card)
    {
        m_cards.append(card);
        emit changed();
    }
    void Remove(QQuickItem* card)
    {
        m_cards.removeAll(card);
        emit changed();
    }

signals:
    void changed();

private:
    QList<QPointer<QQuickItem>> m_cards;
};
