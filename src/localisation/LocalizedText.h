#pragma once

#include "localisation/LanguageBinder.h"

/// Writes the text of one key into the label it is declared in.
class LocalizedText : public LanguageBinder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString key MEMBER key)

public:
    using LanguageBinder::LanguageBinder;

    void Refresh() override { Item()->setProperty("text", LanguageManager::Get().GetText(key)); }

    QString key;
};
