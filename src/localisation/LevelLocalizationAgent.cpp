/*
 * Writes each element's text into its labels and switches their font family with the language.
 */
#include "localisation/LevelLocalizationAgent.h"

#include "localisation/Constants.h"

void LevelLocalizationAgent::Refresh()
{
    const auto& language = LanguageManager::Get();
    for (auto* element : textElements) {
        for (auto* label : element->texts) {
            auto font = label->property("font").value<QFont>();
            if (language.CurrentLang() == Constants::LANGIT) {
                // A repeated refresh in Hebrew finds hebrewFont already set; saving that would
                // lose the family to go back to.
                if (font.family() != hebrewFont)
                    element->savedFont = font.family();
                font.setFamily(hebrewFont);
            } else if (!element->savedFont.isEmpty()) {
                font.setFamily(element->savedFont);
            }
            label->setProperty("font", font);
            label->setProperty("text", language.GetText(element->key));
        }
    }
}
