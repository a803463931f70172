/*
 * Keeps the alert on show for QML and passes the pressed button back to the caller: Ask stores the
 * texts and opens the prompt, and Answer finishes the promise that the caller's task waits on.
 */
#pragma once

#include "platform/native/DeviceDialogs.h"
#include "platform/native/desktop/Prompt.h"

/// The desktop's alert dialog.
class AlertPrompt : public Prompt
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("See DesktopPrompts")
    Q_PROPERTY(QString title READ Title NOTIFY alertChanged)
    Q_PROPERTY(QString message READ Message NOTIFY alertChanged)
    Q_PROPERTY(QString button READ Button NOTIFY alertChanged)
    Q_PROPERTY(QString cancelButton READ CancelButton NOTIFY alertChanged)

public:
    static AlertPrompt& Get() { return Platform::Get().Service<AlertPrompt>(); }

    Task<bool> Ask(Alert alert)
    {
        // The texts are set and announced before Open raises the dialog, so it does not appear
        // with those of the last alert.
        m_alert = std::move(alert);
        emit alertChanged();
        return Open(m_answer);
    }

    Q_INVOKABLE void Answer(bool normalButton) { m_answer.Finish(normalButton); }

    QString Title() const { return m_alert.title; }
    QString Message() const { return m_alert.message; }
    QString Button() const { return m_alert.button; }
    QString CancelButton() const { return m_alert.cancelButton; }

signals:
    void alertChanged();

private:
    Alert m_alert;
    Promise<bool> m_answer;
};
