#pragma once

#include "shell/tutorials/Tutorial.h"

class MultipleRegexChecker;

/// Hooks a step to what the user does in a form: a field that gains or loses the focus, or a check that
/// fails. It also offers the steps a few small actions.
class TutorialUtility : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Events eventChosen MEMBER eventChosen)
    Q_PROPERTY(QQuickItem* objectTriggered MEMBER objectTriggered)
    Q_PROPERTY(Tutorial* currentTutorial MEMBER currentTutorial)

public:
    enum class Events { OnDeselectInput, OnSelectInput, OnRegexInvalid, OnEndSound, None };
    Q_ENUM(Events)

    using Behaviour::Behaviour;

    Q_INVOKABLE void NextTutorialStep();
    /// Once the field holds a text, stops listening to it, hides this component's item and shows `target`;
    /// while it is empty, gives it the focus again.
    Q_INVOKABLE void SelectOnEmptyField(QQuickItem* target);
    Q_INVOKABLE void HideTextArea();
    Q_INVOKABLE void ShowTextArea();
    Q_INVOKABLE void TurnPageRight();
    Q_INVOKABLE void TurnPageLeft();

    Q_INVOKABLE void OnDeselectInput();
    Q_INVOKABLE void OnSelectInput();
    Q_INVOKABLE void OnRegexInvalid() { DoMultipleRegexChecker(objectTriggered); }
    /// Each removes the listener of its kind that was added last.
    Q_INVOKABLE void RemoveListenerInput();
    Q_INVOKABLE void RemoveSelectListenerInput();
    Q_INVOKABLE void DoMultipleRegexChecker(QObject* form);
    Q_INVOKABLE void RemoveListnerMultipleRegexChecker(QObject* form);

    Events eventChosen = Events::None;
    /// The text field, or the form that holds a `MultipleRegexChecker`.
    QQuickItem* objectTriggered = nullptr;
    Tutorial* currentTutorial = nullptr;

signals:
    void eventToActivate();

protected:
    void OnEnable() override;

private:
    /// The field's text input, or null.
    QQuickItem* Input() const;
    static MultipleRegexChecker* CheckerOf(QObject* form);
    void Remove(QList<QMetaObject::Connection>& listeners);

    QList<QMetaObject::Connection> m_deselect;
    QList<QMetaObject::Connection> m_select;
    QList<QMetaObject::Connection> m_invalid;
};
