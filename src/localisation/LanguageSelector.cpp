/*
 * Lists the language names in the manager's order, so a drop-down's index is the one SetLanguage
 * takes; picking the current language reloads nothing.
 */
#include "localisation/LanguageSelector.h"

#include "localisation/LanguageManager.h"

QStringList LanguageSelector::Names() const
{
    QStringList names;
    for (const auto& language : LanguageManager::Get().LangList())
        names << language.name;
    return names;
}

void LanguageSelector::SelectLang(int index)
{
    if (index != LanguageManager::Get().CurrentLang())
        LanguageManager::Get().SetLanguage(index);
}

void LanguageSelector::Start()
{
    if (Names().size() < 2)
        SetActive(false);
}
