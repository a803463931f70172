#pragma once

#include "platform/Routine.h"
#include "quiz/records/AnswerData.h"

#include <QQmlEngine>

/// One answer of a multiple choice, as its `AnswerTile` shows it.
class AnswerButton : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by QuestionClassicHandler")
    Q_PROPERTY(QString answerId READ Id CONSTANT)
    Q_PROPERTY(QString text READ Text CONSTANT)
    Q_PROPERTY(QString image READ Image CONSTANT)
    Q_PROPERTY(QString video READ Video CONSTANT)
    Q_PROPERTY(QString audio READ Audio CONSTANT)
    Q_PROPERTY(bool appeared MEMBER m_appeared NOTIFY changed)
    Q_PROPERTY(bool selected READ IsSelected NOTIFY changed)
    Q_PROPERTY(Mark mark MEMBER m_mark NOTIFY changed)

public:
    enum Mark { Unmarked, Good, Bad };
    Q_ENUM(Mark)

    AnswerButton(AnswerData data, QObject* parent) : QObject(parent), m_data(std::move(data)) {}

    QString Id() const { return m_data.id; }
    QString Text() const;
    QString Image() const { return m_data.answerImg; }
    /// A picture comes before a video.
    QString Video() const { return Image().isEmpty() ? m_data.answerVideo : QString(); }
    QString Audio() const { return m_data.answerAudio; }
    /// An answer with nothing to show or to play has no tile.
    bool IsBlank() const { return Text().isEmpty() && !m_data.HasMedia(); }

    void OnSelect() { SetSelected(true); }
    void OnDeselect() { SetSelected(false); }
    bool IsSelected() const { return m_selected; }
    /// Marks a right answer, or a wrong one that was selected. Tells whether it was selected.
    bool ShowResult();
    /// The tile pops up after the delay.
    void PlayAnim(double pDelay) { m_routines.Start(PlayingAnim(pDelay)); }

signals:
    void changed();

private:
    void SetSelected(bool selected);
    Routine PlayingAnim(double pDelay);

    AnswerData m_data;
    bool m_appeared = false;
    bool m_selected = false;
    Mark m_mark = Unmarked;
    RoutineScope m_routines;
};
