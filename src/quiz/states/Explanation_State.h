#pragma once

#include "media/carousel/MediaRow.h"
#include "personalisation/avatar/CharacterController.h"
#include "quiz/rules/Verdict.h"
#include "quiz/states/State.h"

/// Scores the question and shows its feedback, with the avatar cheering or sighing, until the child taps
/// Next.
class Explanation_State : public State
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(State* questionState MEMBER questionState)
    Q_PROPERTY(State* endState MEMBER endState)
    Q_PROPERTY(MediaRow* mediaRow MEMBER mediaRow)
    Q_PROPERTY(CharacterController* characterController MEMBER characterController)
    Q_PROPERTY(bool good READ IsGood NOTIFY explanationChanged)
    Q_PROPERTY(bool bad READ IsBad NOTIFY explanationChanged)
    Q_PROPERTY(QString winnedPoint READ WinnedPoint NOTIFY explanationChanged)
    Q_PROPERTY(QString feedbackDisplayText MEMBER m_feedbackDisplayText NOTIFY explanationChanged)
    Q_PROPERTY(QString soundUrl MEMBER m_soundUrl NOTIFY explanationChanged)

public:
    using State::State;

    /// Goes on, if the screen-time gate lets the child.
    Q_INVOKABLE void Next();

    bool IsGood() const { return m_verdict == Verdict::True || m_verdict == Verdict::Wait; }
    bool IsBad() const { return m_verdict == Verdict::False; }
    /// "30 pts": the coins of a right answer, once they are known. Empty otherwise.
    QString WinnedPoint() const;

    State* questionState = nullptr;
    State* endState = nullptr;
    MediaRow* mediaRow = nullptr;
    CharacterController* characterController = nullptr;

signals:
    void explanationChanged();

protected:
    void Start() override;
    void EnterState() override;
    State* UpdateState() override { return m_next ? m_leaveState : nullptr; }
    void ExitState() override;
    bool NeedsFrames() const override { return m_next; }

private:
    void Show(const FeedbackData& feedback);

    Verdict m_verdict = Verdict::None;
    QString m_feedbackDisplayText;
    QString m_soundUrl;
    State* m_leaveState = nullptr;
    bool m_next = false;
};
