/*
 * Loads the text file that the path names and puts it into the label; a file that cannot be read
 * gives an empty text, which clears the former one.
 */
#include "localisation/TextFileReader.h"

#include "platform/Files.h"
#include "platform/Resources.h"

void TextFileReader::Refresh()
{
    currentPath = path;
    if (useCurrentLang)
        currentPath.replace("{lang}", LanguageManager::Get().CurrentLangName());

    const QString text =
        location == Resources
            ? Resources::LoadText(currentPath).value_or("")
            : QString::fromUtf8(Files::Read(Resources::StreamingAssetsFolder() + currentPath).value_or({}));
    textContainer->setProperty("text", text);
}
