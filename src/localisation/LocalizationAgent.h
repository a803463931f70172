#pragma once

#include "localisation/LanguageBinder.h"
#include "localisation/Log.h"
#include "localisation/Unescape.h"

/// Hands the text of one key to whatever a concrete agent drives.
class LocalizationAgent : public LanguageBinder
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString key MEMBER key)

public:
    using LanguageBinder::LanguageBinder;

    void Refresh() override { setupText(LanguageManager::Get().GetText(key)); }

    QString key;

protected:
    virtual void setupText(const QString& text) = 0;

    void OnLanguageChanged() override
    {
        qCInfo(logLocalisation) << "language changed";
        Refresh();
    }
};

/// Writes the text, unescaped once more, into the label it is declared in.
class UILocalizationAgent : public LocalizationAgent
{
    Q_OBJECT
    QML_ELEMENT

public:
    using LocalizationAgent::LocalizationAgent;

protected:
    void setupText(const QString& text) override { Item()->setProperty("text", Unescape(text)); }
};
