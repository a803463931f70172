#pragma once

#include "platform/Behaviour.h"
#include "platform/Task.h"
#include "quiz/records/Class.h"

/// A tile of the `ScoreList`: the selected child's best score on a quiz, or the average over a course.
class ReportElement : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString quizName MEMBER quizName NOTIFY changed)
    Q_PROPERTY(QString percentage MEMBER percentage NOTIFY changed)

public:
    using Behaviour::Behaviour;

    void Set(const QuizPtr& pQuiz) { Restart(pQuiz->name_quiz, {pQuiz}); }
    void Set(const CoursePtr& pCours) { Restart(pCours->name_cours, pCours->quizs); }

    QString quizName;
    QString percentage; ///< Empty when nothing counts, or when a score could not be read.
    float percentage_sum = 0;
    int nb_quiz = 0;

signals:
    void changed();

private:
    void Restart(const QString& name, const QList<QuizPtr>& quizzes);
    Routine initPercentage(QList<QuizPtr> quizzes);
    Task<> calcPercentage(QuizPtr pQuiz);
};
