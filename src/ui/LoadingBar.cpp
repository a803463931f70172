/*
 * Keeps a progress value with its label and opens or closes the bar. The value setters all end in
 * SetValueWithCustomText, which stores both and signals the change.
 */
#include "ui/LoadingBar.h"

#include "platform/Culture.h"

void LoadingBar::Open()
{
    SetActive(true);
    SetValue(0);
}

void LoadingBar::Close()
{
    SetActive(false);
    SetValue(0);
}

std::shared_ptr<void> LoadingBar::Hold()
{
    ++m_holders;
    Open();
    // The pointer itself is null; only its deleter matters, which runs when the last copy goes.
    // The QPointer covers a bar destroyed before that.
    return {nullptr, [bar = QPointer(this)](void*) {
                if (bar && bar->IsAlive() && --bar->m_holders == 0)
                    bar->Close();
            }};
}

void LoadingBar::SetValue(float value)
{
    SetValueWithCustomText(value, Culture::FormatNumber(Stored(value)) + " %");
}

void LoadingBar::SetValueWithCustomText(float value, const QString& text)
{
    m_value = Stored(value);
    m_text = text;
    emit changed();
}

void LoadingBar::SetValueInSeconds(int seconds)
{
    SetValueWithCustomText(float(seconds), Culture::FormatNumber(Stored(float(seconds))) + " s");
}

float LoadingBar::Stored(float value) const
{
    // Clamping comes last so that rounding can't leave the range: with whole numbers and a maximum
    // of 99.5, 99.6 rounds to 100 and ends as 99.5.
    return std::clamp(float(Culture::Round(value, wholeNumbers ? 0 : 2)), minimum, maximum);
}
