/*
 * Judges a multiple choice and words the explanation of an answer. Explain() prefers the feedback
 * it is given and otherwise picks a text by the type of the question.
 */
#include "quiz/rules/Verdict.h"

namespace {

constexpr auto rightAnswerText = "C'est juste ! Tu as répondu :\n\n";

FeedbackData ExplainChoice(const QuestionClassicData& question, bool ok)
{
    // Only the first right answer is explained, even if there are several; without one the
    // feedback stays empty.
    const auto right = std::ranges::find_if(question.answers, &AnswerData::isCorrect);
    if (right == question.answers.end())
        return {};
    return {(ok ? rightAnswerText : "La réponse était : ") + right->answerText, right->answerImg,
            right->answerVideo, right->answerAudio};
}

QString ExplainOpenAnswer(const AnswerData& expected, bool ok)
{
    if (expected.autoCorrect)
        return (ok ? rightAnswerText : "C'est faux, la réponse était :\n\n") + expected.answerText;
    return ok ? "Le professeur va corriger ta réponse." : "Dommage ! C'est faux.";
}

} // namespace

bool IsRightChoice(const QuestionClassicData& question, const QStringList& chosenIds)
{
    return std::ranges::all_of(question.answers, [&](const AnswerData& answer) {
        // With a and c right, choosing a alone fails at c, and choosing a, b and c fails at b. The
        // order of the choices does not matter.
        return answer.isCorrect == chosenIds.contains(answer.id);
    });
}

FeedbackData Explain(const QuestionData& question, Verdict verdict, FeedbackData feedback)
{
    if (feedback.isFilled())
        return feedback;
    // An answer that waits for the teacher is not presented as wrong.
    const bool ok = verdict == Verdict::True || verdict == Verdict::Wait;
    if (const auto* choice = dynamic_cast<const QuestionClassicData*>(&question))
        return ExplainChoice(*choice, ok);
    if (const auto* open = dynamic_cast<const QuestionOpenData*>(&question))
        feedback.feedbackText = ExplainOpenAnswer(open->answer, ok);
    return feedback;
}
