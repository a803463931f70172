/*
 * Takes the slider's value as a share of its `to` and mixes the colour from it, once at the start
 * and then at each call.
 */
#pragma once

#include "platform/Behaviour.h"

#include <QColor>

/// Turns its item's `color` from blue to orange as a slider rises.
class changeColor : public Behaviour
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SliderColor)
    Q_PROPERTY(QQuickItem* objSlider MEMBER objSlider REQUIRED)

public:
    using Behaviour::Behaviour;

    Q_INVOKABLE void ChangeColor(double valueSlide)
    {
        const double maximum = objSlider->property("to").toDouble();
        // A maximum of 0 counts as 0 instead of dividing by it. 25 of 100 gives 0.25: red 0.25,
        // blue 0.75.
        const auto t = float(maximum == 0 ? 0 : std::clamp(valueSlide / maximum, 0.0, 1.0));
        Item()->setProperty("color", QColor::fromRgbF(t, 0.62F, 1 - t));
    }

    QQuickItem* objSlider = nullptr;

protected:
    void Start() override { ChangeColor(objSlider->property("value").toDouble()); }
};
