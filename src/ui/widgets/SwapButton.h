#pragma once

#include "platform/Behaviour.h"

#include <QColor>

/// One look of a `SwapButton`, and what a click does while it is shown.
class SwapElement : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sprite MEMBER sprite NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER color NOTIFY changed)

public:
    using QObject::QObject;

    QString sprite;
    QColor color = Qt::white;

signals:
    void changed();
    void click();
};

/// Takes a button through its elements, a click at a time; the button binds its look to `shown`. Hiding it
/// goes back to the first.
class SwapButton : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* button MEMBER button)
    Q_PROPERTY(QQmlListProperty<SwapElement> elements READ Elements)
    Q_PROPERTY(SwapElement* shown READ Shown NOTIFY shownChanged)

public:
    using Behaviour::Behaviour;

    SwapElement* Shown() const { return m_elements.value(m_current); }

    Q_SLOT void Swap()
    {
        if (m_elements.isEmpty())
            return;
        auto* clicked = Shown();
        // Stepped first, so that an action that hides the button leaves it at its first element.
        m_current = (m_current + 1) % m_elements.size();
        emit clicked->click();
        SetButton();
    }

    Q_INVOKABLE void SetButton() { emit shownChanged(); }

    /// The component's own item unless set.
    QQuickItem* button = nullptr;

signals:
    void shownChanged();

protected:
    void Awake() override
    {
        connect(button ? button : Item(), SIGNAL(clicked()), SLOT(Swap()));
        SetButton();
    }

    void OnDisable() override
    {
        m_current = 0;
        SetButton();
    }

private:
    QQmlListProperty<SwapElement> Elements() { return {this, &m_elements}; }

    QList<SwapElement*> m_elements;
    qsizetype m_current = 0;
};
