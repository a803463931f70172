#pragma once

#include "media/carousel/MediaRow.h"
#include "quiz/states/State.h"

/// The intro: the quiz's title, description, media and links, until the child taps start.
class Initialize_Quiz_State : public State
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(State* nextState MEMBER nextState)
    Q_PROPERTY(MediaRow* mediaRow MEMBER mediaRow)
    Q_PROPERTY(QString titleText MEMBER m_titleText NOTIFY introChanged)
    Q_PROPERTY(QString descriptionText MEMBER m_descriptionText NOTIFY introChanged)
    Q_PROPERTY(QString soundUrl MEMBER m_soundUrl NOTIFY introChanged)
    Q_PROPERTY(bool hasUrl READ HasUrl NOTIFY introChanged)
    Q_PROPERTY(bool hasPdf READ HasPdf NOTIFY introChanged)
    Q_PROPERTY(bool canStart MEMBER m_canStart NOTIFY introChanged)

public:
    using State::State;

    /// From here on the screen-time limit waits for the end of each question.
    Q_INVOKABLE void StartQuiz();
    Q_INVOKABLE void OpenUrl();
    Q_INVOKABLE void OpenPdf();
    /// Hands the document's address to the system.
    Q_INVOKABLE void DownloadPdf();

    bool HasUrl() const { return !m_url.isEmpty(); }
    bool HasPdf() const { return !m_urlpdf.isEmpty(); }

    State* nextState = nullptr;
    MediaRow* mediaRow = nullptr;

signals:
    void introChanged();

protected:
    void EnterState() override;
    State* UpdateState() override { return m_quizStarted ? nextState : nullptr; }
    void ExitState() override;
    bool NeedsFrames() const override { return m_quizStarted; }

private:
    QString m_titleText;
    QString m_descriptionText;
    QString m_soundUrl;
    QString m_url;
    QString m_urlpdf;
    bool m_canStart = false;
    bool m_quizStarted = false;
};
