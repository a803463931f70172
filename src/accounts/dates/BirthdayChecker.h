#pragma once

#include "ui/effects/FadeEffect.h"
#include "ui/panels/PanelLocker.h"

#include <QQmlListProperty>

/// The wishes for a range of ages: the texts `key`_1 to `key`_`amount`.
class AgeSectionEntry : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString key MEMBER key REQUIRED)
    Q_PROPERTY(int amount MEMBER amount REQUIRED)
    Q_PROPERTY(int minAge MEMBER minAge REQUIRED)
    Q_PROPERTY(int maxAge MEMBER maxAge REQUIRED)

public:
    using QObject::QObject;

    QString key;
    int amount = 0;
    int minAge = 0;
    int maxAge = 0;
};

/// Greets the selected child on its birthday.
class BirthdayChecker : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FadeEffect* birthdayPanel MEMBER BirthdayPanel REQUIRED)
    Q_PROPERTY(PanelLocker* panelLocker MEMBER panelLocker REQUIRED)
    Q_PROPERTY(QQmlListProperty<AgeSectionEntry> practicesCount READ PracticesCount)
    Q_PROPERTY(QStringList stars MEMBER stars REQUIRED)
    Q_PROPERTY(QString firstname MEMBER m_firstname NOTIFY firstnameChanged)
    Q_PROPERTY(QString date MEMBER m_date NOTIFY dateChanged)
    Q_PROPERTY(QVariantList wishes MEMBER m_wishes NOTIFY wishesChanged)

public:
    using Behaviour::Behaviour;

    /// Does nothing on any other day.
    Q_INVOKABLE void CheckBirthday();
    /// Saves the screen into "screenshot" in the app's data folder.
    Q_INVOKABLE void TakeScreenshot() { StartCoroutine(Capture()); }

    QQmlListProperty<AgeSectionEntry> PracticesCount() { return {this, &m_practicesCount}; }

    FadeEffect* BirthdayPanel = nullptr;
    PanelLocker* panelLocker = nullptr;
    QStringList stars; ///< Icon names, at least two.

signals:
    void celebrated();
    void screenshotTaken(bool saved);
    void firstnameChanged();
    void dateChanged();
    void wishesChanged();

private:
    void MakeWishes(int age);
    QString NextStar();
    Routine ShowDate();
    Routine Capture();

    QList<AgeSectionEntry*> m_practicesCount;
    QString m_firstname;
    QString m_date;
    QVariantList m_wishes; ///< Each has the `key` of its text and its `star`.
    const AgeSectionEntry* m_wishesSection = nullptr;
    qsizetype m_lastStarIndex = -1;
};
