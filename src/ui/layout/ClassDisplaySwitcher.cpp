/*
 * Loads the saved number of columns at the start, and saves the new one at each click of the
 * button.
 */
#include "ui/layout/ClassDisplaySwitcher.h"

#include "platform/Settings.h"

void ClassDisplaySwitcher::LoadDisplay()
{
    // Any other stored number leaves the layout as it is.
    if (const int columns = Settings::Get().GetInt(Key()); columns == 1 || columns == 2)
        Apply(columns);
}

void ClassDisplaySwitcher::Start()
{
    // Must come before LoadDisplay(), because Key() ends with it.
    m_location = Settings::Get().GetString("quiz_location");
    LoadDisplay();
    connect(button, SIGNAL(clicked()), SLOT(SwitchDisplay()));
}

void ClassDisplaySwitcher::SwitchDisplay()
{
    const int shown = layout->property("columns").toInt();
    if (shown != 1 && shown != 2)
        return;
    const int columns = shown == 1 ? 2 : 1;
    Apply(columns);
    // Saved here rather than in Apply(), which also serves the default that must not be saved.
    Settings::Get().SetInt(Key(), columns);
}

void ClassDisplaySwitcher::Apply(int columns)
{
    layout->setProperty("columns", columns);
    layout->setScale(columns == 1 ? 1.4 : 1);
    layout->setProperty("topPadding", columns == 1 ? -50 : 50);
}
