#pragma once

#include "ui/views/AlphaView.h"

/// A fading view into which a copy of the element that was picked can fly.
class SubjectView : public AlphaView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool resetSubjectAtEnd MEMBER resetSubjectAtEnd)
    Q_PROPERTY(QQuickItem* localSubject MEMBER localSubject REQUIRED)

public:
    using AlphaView::AlphaView;

    /// Selects the view, hides the subject, and flies its copy to `localSubject`, where it stays.
    Q_INVOKABLE void Display(QQuickItem* subject);

    /// Whether the subject is shown again after the flight.
    bool resetSubjectAtEnd = false;
    /// The place, size and scale at which a copy lands.
    QQuickItem* localSubject = nullptr;

protected:
    using AlphaView::Display;
};
