/*
 * Builds a whole `Quiz` from JSON text, going down from the quiz to its rounds, their questions
 * and the answers. Each level has one function that maps a `Form` to a record, and `Each` applies
 * it to a list. A `Form::Broken` thrown at any depth ends the reading and is turned into an error
 * by the `ReadForm` in `QuizFromJson`, so no half-read quiz gets out.
 */
#include "quiz/content/QuizJson.h"

#include "quiz/content/Form.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

/// The countdown comes as seconds, or in the record's own form: a date-time on the first day of year 1 whose
/// minutes and seconds are the countdown.
std::chrono::seconds CountdownOf(const Form& form)
{
    const QString text = form.Text("time");
    // Only the date-time form holds a "T"; a plain number of seconds, or an absent field, goes on
    // to the last line.
    if (text.contains('T')) {
        const QTime time = QDateTime::fromString(text, Qt::ISODate).time();
        if (!time.isValid())
            throw Form::Broken("time is not a date-time: " + text);
        // "0001-01-01T00:01:30" gives 1 * 60 + 30 = 90 seconds. The date and the hour are left out
        // of the sum.
        return std::chrono::seconds(time.minute() * 60 + time.second());
    }
    // A negative number becomes 0, and so does an absent field.
    return std::chrono::seconds(std::max(0, form.Number("time")));
}

// Keeps the order of the list; an empty list gives an empty one.
template <class Read>
auto Each(const QList<Form>& maps, Read read)
{
    QList<std::invoke_result_t<Read, Form>> records;
    for (const Form& form : maps)
        records << read(form);
    return records;
}

AnswerData AnswerOf(const Form& form)
{
    return {form.Text("id"),          form.Text("answerText"),  form.Text("answerImg"),
            form.Text("answerVideo"), form.Text("answerAudio"), form.Flag("isCorrect"),
            form.Flag("autoCorrect")};
}

AnswerTWHElement ItemOf(const Form& form)
{
    return {form.Text("id"), form.Text("text"), form.Flag("goodAnswer"), form.Text("caseAnswer")};
}

AnswerTWHData ItemsOf(const Form& form)
{
    return {Each(form.Maps("responses"), ItemOf), Each(form.Maps("intrus"), ItemOf)};
}

FeedbackData FeedbackOf(const Form& form)
{
    return {form.Text("feedbackText"), form.Text("feedbackImage"), form.Text("feedbackVideo"),
            form.Text("feedbackAudio")};
}

// Creates a question of the kind that owns `member` and fills that one member.
// `std::type_identity_t` keeps the second argument out of template deduction, so callers can pass
// a braced list and have it converted to the member's type.
template <class Kind, class Answer>
QuestionPtr Make(Answer Kind::* member, std::type_identity_t<Answer> answer)
{
    auto question = std::make_shared<Kind>();
    (*question).*member = std::move(answer);
    return question;
}

QuestionPtr KindOf(const QString& type, const Form& form)
{
    // Without an "answer" this is an empty form, from which `AnswerOf` still makes an answer, with
    // null texts and false flags.
    const Form answer = form.Map("answer");
    if (type == "multiple")
        return Make(&QuestionClassicData::answers, Each(form.Maps("answers"), AnswerOf));
    if (type == "open")
        return Make(&QuestionOpenData::answer, AnswerOf(answer));
    if (type == "drawing")
        return Make(&QuestionDrawData::answer, AnswerOf(answer));
    if (type == "puzzle") {
        return Make(&QuestionPuzzleData::answer,
                    {AnswerOf(answer), answer.Flag("isDisplayReference"), answer.Number("pieces")});
    }
    if (type == "click" || type == "differences") {
        return Make(&QuestionDifferencesData::answer,
                    {AnswerOf(answer), answer.Text("gridSize"), answer.Numbers("gridAnswer"),
                     answer.Text("compareImg")});
    }
    if (type == "grid")
        return Make(&QuestionTWHData::answers, Each(form.Maps("answers"), ItemsOf));
    // An unknown or absent type is no error here: the question keeps the common fields and has no
    // answers.
    return std::make_shared<QuestionData>();
}

QuestionPtr QuestionOf(const Form& form)
{
    // The kind has to be settled first, since it decides which class is created; the fields set
    // below belong to the shared base.
    const QuestionPtr question = KindOf(form.Text("type"), form);
    question->id_question = form.Text("id_question");
    question->gameId = form.Text("gameId");
    question->type = form.Text("type");
    question->time = CountdownOf(form);
    question->pointsAddedForCorrectAnswer = form.Number("pointsAddedForCorrectAnswer");
    question->questionText = form.Text("questionText");
    question->questionImgs = form.Texts("questionImgs");
    question->questionAudio = form.Text("questionAudio");
    question->questionVideos = form.Texts("questionVideos");
    // The cut to two keeps a longer list from being copied past the record's slots. A shorter list
    // leaves the remaining slots as they were created. The position in the list decides the slot.
    std::ranges::copy(Each(form.Maps("feedbacks").mid(0, 2), FeedbackOf), question->feedbacks.begin());
    return question;
}

RoundData RoundOf(const Form& form)
{
    return {.name = form.Text("name"),
            .images = form.Texts("images"),
            .videos = form.Texts("videos"),
            .urlSound = form.Text("urlSound"),
            .url = form.Text("url"),
            .urlpdf = form.Text("urlpdf"),
            .randomQuestions = form.Flag("randomQuestions"),
            .questions = Each(form.Maps("questions"), QuestionOf)};
}

Quiz QuizOf(const Form& form)
{
    return {.id_quiz = form.Text("id_quiz"),
            .name_quiz = form.Text("name_quiz"),
            .id_admin = form.Text("id_admin"),
            .description = form.Text("description"),
            .urlImage = form.Text("urlImage"),
            .urlSound = form.Text("urlSound"),
            .id_Order = form.Text("id_Order"),
            .pricing = form.Text("pricing"),
            .loadedData = {Each(form.Map("loadedData").Maps("allRoundData"), RoundOf)}};
}

} // namespace

Result<QuizPtr> QuizFromJson(const QString& json)
{
    QJsonParseError problem;
    const auto document = QJsonDocument::fromJson(json.toUtf8(), &problem);
    // A null document means that the text did not parse, so the parser's message is given. Valid
    // JSON of another shape, such as an array, gets the fixed text.
    if (!document.isObject()) {
        return Error{document.isNull() ? problem.errorString() : "it is no JSON object",
                     Error::Kind::DataProcessing};
    }
    return ReadForm([&] {
        return std::make_shared<Quiz>(QuizOf(Form(FieldValue::FromJson(document.object()).ToMap())));
    });
}
