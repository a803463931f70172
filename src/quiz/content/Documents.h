#pragma once

#include "platform/Result.h"
#include "quiz/content/FileLink.h"
#include "quiz/records/AnswerStudent.h"
#include "quiz/records/Class.h"

#include <QVariantMap>

/// Turns the database's documents into records. One that breaks its form gives the reason instead.
namespace Documents {

/// A record, and the files still to look up for it, in order.
template <class Record>
struct Draft {
    std::shared_ptr<Record> record = std::make_shared<Record>();
    FileLinks files;
};

struct QuestionDraft {
    QuestionPtr record;
    FileLinks answerFiles;
    FileLinks feedbackFiles;
    FileLinks statementFiles;
};

struct IntroDraft : Draft<RoundData> {
    /// The question ids to play, when the author fixed them and the round is not random.
    std::optional<QStringList> questionsOrder;
};

Result<Draft<Class>> ReadClass(const QString& id, const QVariantMap& document);
Result<Draft<Course>> ReadCourse(const QString& id, const QVariantMap& document);
/// What a list shows of a `Games` document.
Result<Draft<Quiz>> ReadQuiz(const QString& id, const QVariantMap& document);
/// The round of a `Games` document, without its name and questions.
Result<IntroDraft> ReadIntro(const QVariantMap& document);
Result<QuestionDraft> ReadQuestion(const QString& id, const QVariantMap& document);
/// A question that holds nothing but its points.
Result<QuestionPtr> ReadQuestionPoints(const QVariantMap& document);
Result<AnswerStudent> ReadScore(const QVariantMap& document);

// Content is shown unless its flag is there and false.
bool IsCourseVisible(const QVariantMap& document);
bool IsQuizVisible(const QVariantMap& document);
bool IsQuestionPlayed(const QVariantMap& document);

} // namespace Documents
