#pragma once

#include "accounts/forms/MultipleRegexChecker.h"
#include "shell/tutorials/Tutorial.h"

/// A step that checks a form and moves the tutorial on by the result: to the step that explains a mistake,
/// or on past it.
class RegexTutorial : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQuickItem> errorPanels READ ErrorPanels)
    Q_PROPERTY(Tutorial* currentTutorial MEMBER currentTutorial REQUIRED)
    Q_PROPERTY(MultipleRegexChecker* regex MEMBER regex REQUIRED)

public:
    using Behaviour::Behaviour;

    /// A mistake: the next step. None: the end.
    Q_INVOKABLE void checkErrorPanels();
    /// A mistake: the same step again. None: the next.
    Q_INVOKABLE void checkErrorPanelsRepeat();

    QQmlListProperty<QQuickItem> ErrorPanels() { return {this, &m_errorPanels}; }

    Tutorial* currentTutorial = nullptr;
    MultipleRegexChecker* regex = nullptr;

private:
    /// Runs the form's check, which shows the panels of the fields that failed.
    bool AnyMistake();

    QList<QQuickItem*> m_errorPanels;
};
