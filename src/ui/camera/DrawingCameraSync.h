#pragma once

#include "platform/Behaviour.h"

/// Names the cameras of the two drawing tools side by side. Each keeps its own view: nothing is copied.
class DrawingCameraSync : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* camFill MEMBER camFill)
    Q_PROPERTY(QObject* camPaint MEMBER camPaint)

public:
    using Behaviour::Behaviour;

    QObject* camFill = nullptr;
    QObject* camPaint = nullptr;
};
