#pragma once

#include "localisation/LanguageBinder.h"

#include <QFont>
#include <QQmlListProperty>

/// One key and the labels that show it.
class TextElement : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QQmlListProperty<QQuickItem> texts READ Texts)

public:
    using QObject::QObject;

    QQmlListProperty<QQuickItem> Texts() { return {this, &texts}; }

    QString key;
    QList<QQuickItem*> texts;
    QString savedFont; ///< The family to go back to when Hebrew is left.
};

/// Fills many labels at once, and gives them another font while the language is Hebrew.
class LevelLocalizationAgent : public LanguageBinder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<TextElement> textElements READ TextElements)
    Q_PROPERTY(QString hebrewFont MEMBER hebrewFont)
    Q_CLASSINFO("DefaultProperty", "textElements")

public:
    using LanguageBinder::LanguageBinder;

    QQmlListProperty<TextElement> TextElements() { return {this, &textElements}; }
    void Refresh() override;

    QList<TextElement*> textElements;
    QString hebrewFont;
};
