#pragma once

#include "quiz/records/AnswerData.h"
#include "quiz/records/FeedbackData.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>

/// What every kind of question has. Lists that only need a question's points use it as it is.
struct QuestionData {
    virtual ~QuestionData() = default;

    QString id_question;
    QString gameId;              ///< Set only in a class's results.
    QString type;                ///< The kind string, as stored.
    std::chrono::seconds time{}; ///< The countdown; zero for an untimed question.
    int pointsAddedForCorrectAnswer = 0;
    QString questionText;
    QStringList questionImgs;
    QString questionAudio; ///< A typed audio URL.
    QStringList questionVideos;
    /// For a right answer, then for a wrong one.
    std::array<FeedbackData, 2> feedbacks{FeedbackData::Missing(), FeedbackData::Missing()};

    const FeedbackData& Feedback(bool right) const { return feedbacks[right ? 0 : 1]; }
};
using QuestionPtr = std::shared_ptr<QuestionData>;

/// "multiple"
struct QuestionClassicData : QuestionData {
    QList<AnswerData> answers;

    int GetNbGoodAnswers() const { return int(std::ranges::count_if(answers, &AnswerData::isCorrect)); }
};

/// "open"
struct QuestionOpenData : QuestionData {
    AnswerData answer;
};

/// "drawing"
struct QuestionDrawData : QuestionData {
    AnswerData answer;
};

/// "puzzle"
struct QuestionPuzzleData : QuestionData {
    AnswerPuzzleData answer;
};

/// "click" and "differences"
struct QuestionDifferencesData : QuestionData {
    AnswerDifferencesData answer;
};

/// "grid", which only a quiz read from JSON can hold.
struct QuestionTWHData : QuestionData {
    QList<AnswerTWHData> answers; ///< The items to place, then the distractors.
};
