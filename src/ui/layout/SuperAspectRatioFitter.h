#pragma once

#include "platform/Behaviour.h"

/// Keeps its item, which must not be anchored, at an aspect ratio: a given one, or that of its picture.
class SuperAspectRatioFitter : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AspectMode aspectMode MEMBER aspectMode NOTIFY changed)
    Q_PROPERTY(double aspectRatio MEMBER aspectRatio NOTIFY changed)
    Q_PROPERTY(bool autoAspectRatio MEMBER autoAspectRatio)

public:
    /// The last two also centre the item in its parent.
    enum AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };
    Q_ENUM(AspectMode)

    using Behaviour::Behaviour;

    /// Takes the ratio of the item's implicit size, if `autoAspectRatio` is set and there is a picture.
    Q_INVOKABLE void RefreshAspect();

    AspectMode aspectMode = FitInParent;
    double aspectRatio = 1;
    bool autoAspectRatio = true;

signals:
    void changed();

protected:
    void Awake() override;

private:
    void Fit();
};
