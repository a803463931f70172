#pragma once

#include "quiz/play/QuestionType.h"
#include "quiz/play/ScoreRecord.h"
#include "quiz/records/Quiz.h"
#include "quiz/rules/RankLabelsConfig.h"

#include <QQmlListProperty>

/// The service that holds the quiz being played: its questions in this run's order, and the run's score.
class QuizController : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QuestionType> questionTypes READ QuestionTypes)
    Q_PROPERTY(QString currentResultData READ CurrentResultData NOTIFY scoreChanged)
    Q_PROPERTY(int points READ GetPoints NOTIFY scoreChanged)
    Q_PROPERTY(int winnedMoney READ WinnedMoney NOTIFY scoreChanged)

public:
    using Behaviour::Behaviour;

    /// Questions of a kind that no handler plays are left out.
    void LoadQuiz(QuizPtr pQuiz);
    /// Starts a run, and the lookup of its score record.
    void StartRound();
    /// Gives the next question to its handler.
    void SelectQuestion();
    /// The child leaves the quiz, at its end or before.
    Q_INVOKABLE void EndRound();

    /// For every question, once it is explained.
    void IncreaseMaxPoints();
    /// For a right answer: counts it, and pays its coins.
    void IncreasePoints();
    /// Stores the run's raw points so far.
    void UpdateAnswerPoint();

    const QuizPtr& CurrentQuiz() const { return m_quiz; }
    const RoundData& CurrentRoundData() const { return m_round; }
    QuestionPtr CurrentQuestionData() const { return m_questionPool.value(m_questionIndex); }
    AQuestionHandler* CurrentQuestionHandler() const { return m_handler; }
    int RemainingQuestions() const { return int(m_questionPool.size()) - 1 - m_questionIndex; }
    /// "2/5": the question on screen, of all.
    QString QuizProgress() const { return OfAllQuestions(m_questionIndex + 1); }
    /// "2/5": the right answers, of all questions.
    QString CurrentResultData() const { return OfAllQuestions(m_result); }

    /// Displayed points: those won, and those of the questions explained so far.
    int GetPoints() const { return m_points; }
    int GetMaxPoints() const { return m_maxPoints; }
    int RealPoints() const { return m_realPoints; }
    int WinnedMoney() const { return m_record ? m_record->CoinsPaid() : 0; }
    /// Coins for each raw point; 0 until the run's score record is known.
    int Multiplicator() const { return m_record ? m_record->Multiplicator() : 0; }
    QString StudentAnswerId() const { return m_record ? m_record->Id() : QString(); }
    /// Where this run's answers go. Keep it to file one later.
    std::shared_ptr<ScoreRecord> Record() const { return m_record; }

    QQmlListProperty<QuestionType> QuestionTypes() { return {this, &m_questionTypes}; }

    RankLabelsConfig rankConfig = RankLabelsConfig::Standard();

signals:
    void scoreChanged();

protected:
    void Awake() override;

private:
    void InitStudentAnswer();
    QString OfAllQuestions(int count) const;

    QList<QuestionType*> m_questionTypes;
    QuizPtr m_quiz;
    RoundData m_round;
    QList<QuestionPtr> m_questionPool;
    int m_questionIndex = -1;
    QPointer<AQuestionHandler> m_handler;
    std::shared_ptr<ScoreRecord> m_record;
    int m_result = 0;
    int m_points = 0;
    int m_realPoints = 0;
    int m_maxPoints = 0;
};
