#pragma once

#include "quiz/rules/Scoring.h"

#include <QQmlEngine>

/// How many stars a `StarRow` shows.
class Star : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int amount READ Amount WRITE DisplayStart NOTIFY amountChanged)
    Q_PROPERTY(int places READ Places NOTIFY amountChanged)

public:
    using QObject::QObject;

    Q_INVOKABLE void DisplayStart(int amount)
    {
        m_amount = std::max(amount, 0);
        emit amountChanged();
    }
    int Amount() const { return m_amount; }
    /// With the empty places of those still to win.
    int Places() const { return std::max(m_amount, Scoring::maxStars); }

signals:
    void amountChanged();

private:
    int m_amount = 0;
};
