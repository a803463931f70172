#pragma once

#include "platform/Behaviour.h"

#include <QQmlListProperty>

class DialogMessage : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(double delay MEMBER delay)
    Q_PROPERTY(int characterId MEMBER characterId)
    Q_PROPERTY(bool inverted MEMBER inverted)

public:
    using QObject::QObject;

    QString text;
    double delay = -1; ///< Seconds until the next message; -1 or less waits for a tap.
    int characterId = 0;
    bool inverted = false; ///< The window comes in from the other side.

signals:
    void startAction();
};

/// Shows messages one after another, each with its speaker, and may pause the game meanwhile.
class SimpleDialog : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<DialogMessage> messages READ Messages)
    Q_PROPERTY(QStringList characters MEMBER characters)
    Q_PROPERTY(int lineLengthLimit MEMBER lineLengthLimit)
    Q_PROPERTY(bool pauseGame MEMBER pauseGame)
    Q_PROPERTY(bool open READ IsOpen NOTIFY messageChanged)
    Q_PROPERTY(QString text READ Text NOTIFY messageChanged)
    Q_PROPERTY(QString character READ Character NOTIFY messageChanged)
    Q_PROPERTY(bool inverted READ IsInverted NOTIFY messageChanged)

public:
    using Behaviour::Behaviour;

    Q_INVOKABLE void NextMessage();
    Q_INVOKABLE void GoToMessage(int id);
    /// Closes the dialog and lets the game time run.
    Q_INVOKABLE void SkipDialog();

    QQmlListProperty<DialogMessage> Messages() { return {this, &messages}; }
    bool IsOpen() const { return m_currentMessage >= 0 && m_currentMessage < messages.size(); }
    /// The current message, with "<br>" and the line length applied.
    QString Text() const;
    QString Character() const { return m_character; }
    bool IsInverted() const { return IsOpen() && messages[m_currentMessage]->inverted; }

    QList<DialogMessage*> messages;
    QStringList characters; ///< The speakers' icon names.
    int lineLengthLimit = 0;
    bool pauseGame = false;

signals:
    void messageChanged();

protected:
    void Start() override;
    void OnDisable() override;

private:
    qsizetype m_currentMessage = -1;
    QString m_character;
};
