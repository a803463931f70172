#pragma once

#include "cloud/firestore/DocumentSnapshot.h"
#include "platform/Result.h"
#include "quiz/content/FileLink.h"
#include "quiz/records/AnswerStudent.h"
#include "quiz/records/Class.h"

/// Turns the database's documents into records. One that breaks its form gives the reason instead.
namespace Readers {

/// A record, and the files still to look up for it, in order.
template <class Record>
struct Draft {
    std::shared_ptr<Record> record = std::make_shared<Record>();
    FileLinks files;

    FileLinks Files() const { return files; }
};

struct QuestionDraft {
    QuestionPtr record;
    FileLinks answerFiles;
    FileLinks feedbackFiles;
    FileLinks statementFiles;

    FileLinks Files() const { return answerFiles + feedbackFiles + statementFiles; }
};

struct IntroDraft : Draft<RoundData> {
    /// The question ids to play, when the author fixed them and the round is not random.
    std::optional<QStringList> questionsOrder;
};

Result<Draft<Class>> ReadClass(const DocumentSnapshot& document);
Result<Draft<Course>> ReadCourse(const DocumentSnapshot& document);
/// What a list shows of a `Games` document.
Result<Draft<Quiz>> ReadQuiz(const DocumentSnapshot& document);
/// The round of a `Games` document, without its name and questions.
Result<IntroDraft> ReadIntro(const DocumentSnapshot& document);
Result<QuestionDraft> ReadQuestion(const DocumentSnapshot& document);
/// A question that holds nothing but its points.
Result<QuestionPtr> ReadQuestionPoints(const DocumentSnapshot& document);
Result<AnswerStudent> ReadScore(const DocumentSnapshot& document);

// Content is shown unless its flag is there and false.
bool IsCourseVisible(const DocumentSnapshot& document);
bool IsQuizVisible(const DocumentSnapshot& document);
bool IsQuestionPlayed(const DocumentSnapshot& document);

} // namespace Readers
