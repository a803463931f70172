#pragma once

#include "ui/views/View.h"

/// A view that is simply switched on and off.
class EnableView : public View
{
    Q_OBJECT
    QML_ELEMENT

public:
    using View::View;

protected:
    Routine Display() override { return SwitchTo(true); }
    Routine Hide() override { return SwitchTo(false); }

private:
    Routine SwitchTo(bool visible)
    {
        Container()->setVisible(visible);
        co_await NextFrame();
    }
};
