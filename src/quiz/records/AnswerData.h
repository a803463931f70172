#pragma once

#include <QList>
#include <QString>

// In every record an absent text is the null QString. A file that could not be looked up is the empty one.

struct AnswerData {
    QString id;
    QString answerText;
    QString answerImg;
    QString answerVideo;
    QString answerAudio; ///< A typed audio URL.
    bool isCorrect = false;
    bool autoCorrect = false; ///< Corrected by the app, not by a teacher.

    bool HasMedia() const { return !answerImg.isEmpty() || !answerVideo.isEmpty(); }
};

struct AnswerPuzzleData : AnswerData {
    bool isDisplayReference = false; ///< The whole picture shows behind the jigsaw.
    int pieces = 0;
};

struct AnswerDifferencesData : AnswerData {
    QString gridSize;      ///< "2x2" to "6x6".
    QList<int> gridAnswer; ///< The right cells, counted from 0.
    QString compareImg;
};

/// An item of a place-in-grid question.
struct AnswerTWHElement {
    QString id;
    QString text;
    bool goodAnswer = false; ///< False for an item that is given, or that belongs nowhere.
    QString caseAnswer;      ///< The name of its cell.
};

struct AnswerTWHData {
    QList<AnswerTWHElement> responses;
    QList<AnswerTWHElement> intrus; ///< The distractors.
};
