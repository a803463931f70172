#pragma once

#include <QString>

/// A `StudentAnswers` document: a child's score on one quiz.
struct AnswerStudent {
    QString gameId;
    QString studentId;
    int point = 0; ///< The raw points of the latest run.
};
