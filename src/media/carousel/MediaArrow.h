#pragma once

#include "media/carousel/AMediaStepper.h"

/// The arrows of a media row, named after the way the media move: to the right brings back the previous one.
class MediaArrow : public AMediaStepper
{
    Q_OBJECT
    QML_ELEMENT

public:
    using AMediaStepper::AMediaStepper;

    Q_INVOKABLE void OnArrowRight() { ClickPrevious(); }
    Q_INVOKABLE void OnArrowLeft() { ClickNext(); }
};
