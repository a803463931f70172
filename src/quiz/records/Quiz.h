#pragma once

#include "quiz/records/QuestionData.h"

/// The round of a quiz with its intro, or one news item.
struct RoundData {
    QString name;
    QStringList images;
    QStringList videos;
    QString urlSound; ///< A typed audio URL.
    QString url;      ///< A web link.
    QString urlpdf;
    bool randomQuestions = false;
    QList<QuestionPtr> questions;
};

struct GameData {
    QList<RoundData> allRoundData; ///< Only the first is played.
};

/// A `Games` document.
struct Quiz {
    QString id_quiz;
    QString name_quiz;
    QString id_admin;
    QString description;
    QString urlImage;
    QString urlSound;
    QString id_Order; ///< The key by which its course may order it.
    QString pricing;  ///< "level1" to "level5"; empty for a free quiz.
    /// In the lobby only each question's points; the whole content once the quiz was opened.
    GameData loadedData;
};
using QuizPtr = std::shared_ptr<Quiz>;
