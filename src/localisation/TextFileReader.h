#pragma once

#include "localisation/LanguageBinder.h"

/// Shows a whole text file in a label.
class TextFileReader : public LanguageBinder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* textContainer MEMBER textContainer REQUIRED)
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(Location location MEMBER location)
    Q_PROPERTY(bool useCurrentLang MEMBER useCurrentLang)

public:
    enum Location { Resources, StreamingAssets };
    Q_ENUM(Location)

    using LanguageBinder::LanguageBinder;

    void Refresh() override;

    QQuickItem* textContainer = nullptr;
    /// With `useCurrentLang`, "{lang}" stands for the language's key. A streaming asset's starts with "/".
    QString path;
    Location location = Resources;
    bool useCurrentLang = false;
    QString currentPath;
};
