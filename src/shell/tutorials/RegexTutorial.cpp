/*
 * Runs the form's check, reads its outcome from which error panels are visible, and steers the
 * tutorial by that.
 */
#include "shell/tutorials/RegexTutorial.h"

#include "shell/Log.h"

bool RegexTutorial::AnyMistake()
{
    // Must come first: the panels' visibility is the only result read below. Null entries count as
    // no mistake.
    regex->Check();
    return std::ranges::any_of(m_errorPanels,
                               [](const QQuickItem* panel) { return panel && panel->isVisible(); });
}

void RegexTutorial::checkErrorPanels()
{
    if (AnyMistake()) {
        qCInfo(logShell) << "Panels invalid";
        currentTutorial->NextStep();
    } else {
        qCInfo(logShell) << "Panels valid";
        currentTutorial->EndTutorial();
    }
}

void RegexTutorial::checkErrorPanelsRepeat()
{
    if (AnyMistake()) {
        qCInfo(logShell) << "Panels invalid repeat";
        currentTutorial->RepeatStep();
    } else {
        qCInfo(logShell) << "Panels valid next";
        currentTutorial->NextStep();
    }
}
