#pragma once

#include "platform/Behaviour.h"

/// A progress bar and its label. Its item is the bar's panel; `LoadingBarView` is the usual one.
class LoadingBar : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float minimum MEMBER minimum NOTIFY changed)
    Q_PROPERTY(float maximum MEMBER maximum NOTIFY changed)
    Q_PROPERTY(bool wholeNumbers MEMBER wholeNumbers)
    Q_PROPERTY(float value READ GetValue NOTIFY changed)
    Q_PROPERTY(QString text READ Text NOTIFY changed)

public:
    using Behaviour::Behaviour;

    Q_INVOKABLE void Open();
    Q_INVOKABLE void Close();
    /// Opens the bar, which closes when the last holder lets go: keep it in the routine that loads, and the
    /// bar closes on every way out.
    [[nodiscard]] std::shared_ptr<void> Hold();

    /// Rounded to two decimals and kept within the range; the label reads "12,5 %".
    Q_INVOKABLE void SetValue(float value);
    Q_INVOKABLE void SetValueWithCustomText(float value, const QString& text);
    Q_INVOKABLE void SetValueInSeconds(int seconds);
    Q_INVOKABLE float GetValue() const { return m_value; }
    QString Text() const { return m_text; }

    float minimum = 0;
    float maximum = 100;
    bool wholeNumbers = false;

signals:
    void changed();

private:
    float Stored(float value) const;

    float m_value = 0;
    QString m_text;
    int m_holders = 0;
};
