/*
 * Turns focus changes of a text input and failed checks of a form into one signal,
 * eventToActivate, and passes page, text area and step calls on to the current tutorial. Enabling
 * starts the listener that eventChosen names. Connections are kept in a list for each kind of
 * event, and one removal call undoes one listening call.
 */
#include "shell/tutorials/TutorialUtility.h"

#include "accounts/forms/MultipleRegexChecker.h"
#include "shell/Log.h"

void TutorialUtility::OnEnable()
{
    switch (eventChosen) {
    case Events::OnDeselectInput:
        OnDeselectInput();
        break;
    case Events::OnSelectInput:
        OnSelectInput();
        break;
    case Events::OnRegexInvalid:
        OnRegexInvalid();
        break;
    case Events::OnEndSound:
    case Events::None:
        break;
    }
}

QQuickItem* TutorialUtility::Input() const
{
    // Matched by class name, which also accepts subclasses; for anything else the listeners
    // connect nothing.
    return objectTriggered && objectTriggered->inherits("QQuickTextInput") ? objectTriggered : nullptr;
}

MultipleRegexChecker* TutorialUtility::CheckerOf(QObject* form)
{
    if (!form)
        return nullptr;
    if (auto* checker = qobject_cast<MultipleRegexChecker*>(form))
        return checker;
    // The form may be the checker itself or hold it at any depth, as findChild searches
    // recursively.
    return form->findChild<MultipleRegexChecker*>();
}

void TutorialUtility::NextTutorialStep()
{
    if (currentTutorial)
        currentTutorial->NextStep();
    qCInfo(logShell) << "next";
}

void TutorialUtility::SelectOnEmptyField(QQuickItem* target)
{
    auto* input = Input();
    if (!input)
        return;
    if (!input->property("text").toString().isEmpty()) {
        // The listener goes before anything is hidden, since hiding an item can take its focus and
        // would emit eventToActivate through that connection.
        RemoveListenerInput();
        if (Item())
            Item()->setVisible(false);
        if (target)
            target->setVisible(true);
    } else {
        // Still empty: the listener stays connected, so the next loss of focus is noticed too.
        input->forceActiveFocus();
        qCInfo(logShell) << "no text";
    }
}

void TutorialUtility::HideTextArea()
{
    if (currentTutorial)
        currentTutorial->SetTextAreaShown(false);
}

void TutorialUtility::ShowTextArea()
{
    if (currentTutorial)
        currentTutorial->SetTextAreaShown(true);
}

void TutorialUtility::TurnPageRight()
{
    if (currentTutorial)
        currentTutorial->TurnPageRight();
}

void TutorialUtility::TurnPageLeft()
{
    if (currentTutorial)
        currentTutorial->TurnPageLeft();
}

void TutorialUtility::OnDeselectInput()
{
    auto* input = Input();
    if (!input)
        return;
    qCInfo(logShell).noquote() << "Listening to" << input->objectName() << "losing the focus";
    // The signal fires on gain and loss alike, so the flag filters out the gain.
    m_deselect << connect(input, &QQuickItem::activeFocusChanged, this, [this](bool focused) {
        if (!focused)
            emit eventToActivate();
    });
}

void TutorialUtility::OnSelectInput()
{
    auto* input = Input();
    if (!input)
        return;
    qCInfo(logShell).noquote() << "Listening to" << input->objectName() << "taking the focus";
    m_select << connect(input, &QQuickItem::activeFocusChanged, this, [this](bool focused) {
        if (focused)
            emit eventToActivate();
    });
}

void TutorialUtility::DoMultipleRegexChecker(QObject* form)
{
    auto* checker = CheckerOf(form);
    if (!checker)
        return;
    qCInfo(logShell) << "Checking multiple regex";
    m_invalid << connect(checker, &MultipleRegexChecker::regexInvalid, this,
                         &TutorialUtility::eventToActivate);
}

void TutorialUtility::Remove(QList<QMetaObject::Connection>& listeners)
{
    // takeLast needs a list that is not empty. The newest connection goes first: after two
    // listening calls, one removal leaves the older one active.
    if (listeners.isEmpty())
        return;
    disconnect(listeners.takeLast());
    qCInfo(logShell) << "Removing listener";
}

void TutorialUtility::RemoveListenerInput()
{
    Remove(m_deselect);
}

void TutorialUtility::RemoveSelectListenerInput()
{
    Remove(m_select);
}

void TutorialUtility::RemoveListnerMultipleRegexChecker(QObject* form)
{
    // The form only decides whether to remove; the connection dropped is the newest in m_invalid.
    if (CheckerOf(form))
        Remove(m_invalid);
}
