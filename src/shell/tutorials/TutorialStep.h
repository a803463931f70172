#pragma once

#include "platform/sound/AudioSource.h"
#include "ui/effects/UIPopupEffect.h"

#include <QPointer>

/// One step of a tutorial: what it says, where, what it shows and points at, and how it moves on.
class TutorialStep : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString desc MEMBER desc)
    Q_PROPERTY(UIPopupEffect* popup MEMBER popup)
    Q_PROPERTY(QQuickItem* button MEMBER button)
    Q_PROPERTY(QQuickItem* target READ Target WRITE SetTarget NOTIFY targetChanged)
    Q_PROPERTY(QQmlListProperty<QQuickItem> about READ About)
    Q_PROPERTY(TextPosition textPosition MEMBER textPosition)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(AudioSource* audio MEMBER audio)
    Q_PROPERTY(bool skipable MEMBER skipable)
    Q_PROPERTY(double delayBeforeShowing MEMBER delayBeforeShowing)
    Q_PROPERTY(double duration MEMBER duration)
    Q_PROPERTY(double textDuration MEMBER textDuration)

public:
    enum TextPosition { Bottom, Top };
    Q_ENUM(TextPosition)

    using QObject::QObject;

    /// For whoever reads the scene; never shown.
    QString desc;
    /// Popped in while the step shows, out when it is left.
    UIPopupEffect* popup = nullptr;
    /// Made usable while the step shows, unusable when it is left.
    QQuickItem* button = nullptr;
    /// The control the step speaks of: the pointer shows it, and neither the pointer nor the text covers it.
    /// One that is destroyed, a tile of a question gone by, reads as none.
    QPointer<QQuickItem> target;
    QQuickItem* Target() const { return target; }
    void SetTarget(QQuickItem* item);
    /// What else the step's text speaks of, for the child to read or look at while the step shows: the
    /// statement and the answers of a question, the fields it names. The text keeps clear of them where it
    /// can, after the targets of the steps to come and before the screen's other controls. An item that
    /// paints nothing of its own, a row of tiles say, stands for its shown children. One that is destroyed
    /// counts no more.
    QList<QPointer<QQuickItem>> about;
    QQmlListProperty<QQuickItem> About();
    /// The shown items that `about` stands for.
    QList<QQuickItem*> Content() const;
    TextPosition textPosition = Bottom;
    /// The text when the tutorial does not translate.
    QString text;
    AudioSource* audio = nullptr;
    /// Shows the skip button.
    bool skipable = false;
    /// Seconds between leaving the previous step and showing this one.
    double delayBeforeShowing = 1;
    /// Above 0: the next step follows by itself this long after this one showed, or after its page turn, and
    /// never before the step's voice has finished.
    double duration = 0;
    /// Above 0, with a text of several pages: the text turns to its next page once, this long after showing.
    double textDuration = 0;

signals:
    /// Each time the step shows.
    void additionalAction();
    void targetChanged();
};
