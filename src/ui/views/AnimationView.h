#pragma once

#include "foundation/Extension.h"
#include "ui/views/View.h"

/// A view whose item animates itself: the view sets the item's `state`, and runs its `normalizedTime`
/// property from 0 to 1 on real time. An item without that property just appears.
class AnimationView : public View
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Easing fadeMode MEMBER fadeMode)
    Q_PROPERTY(QString displayStateName MEMBER displayStateName)
    Q_PROPERTY(QString hideStateName MEMBER hideStateName)

public:
    /// `FadeMode`, for QML.
    enum Easing { Linear, Accelerating, Decelerating, Curve };
    Q_ENUM(Easing)

    using View::View;

    Easing fadeMode = Linear;
    QString displayStateName = "Display";
    QString hideStateName = "Hide";

protected:
    Routine Display() override;
    Routine Hide() override;

private:
    Routine Play(QString state);
};
