#pragma once

#include "platform/Behaviour.h"

/// Raises and lowers the blur of a background panel, a step each frame.
class Blur : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* panel MEMBER panel REQUIRED)
    Q_PROPERTY(double size READ Size WRITE SetIntensity NOTIFY sizeChanged)

public:
    static constexpr double full = 2;

    using Behaviour::Behaviour;

    Q_INVOKABLE void Show() { Restart(full); }
    Q_INVOKABLE void Hide() { Restart(0); }

    double Size() const { return m_size; }
    Q_INVOKABLE void SetIntensity(double value) { Assign(m_size, value, &Blur::sizeChanged); }
    /// A rise ends at full blur, a fall at none with the panel hidden.
    Routine LerpBlur(double targetValue);

    QQuickItem* panel = nullptr;

signals:
    void sizeChanged();

private:
    void Restart(double targetValue);

    double m_size = 0;
};
