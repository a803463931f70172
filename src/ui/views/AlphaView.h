#pragma once

#include "ui/views/View.h"

/// A view that fades its item in and out, on real time.
class AlphaView : public View
{
    Q_OBJECT
    QML_ELEMENT

public:
    using View::View;

protected:
    void Awake() override { Item()->setOpacity(0); }
    Routine Display() override;
    Routine Hide() override;

private:
    Routine Fade(double from, double to);
};
