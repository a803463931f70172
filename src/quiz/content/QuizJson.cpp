#include "quiz/content/QuizJson.h"

#include "quiz/content/Fields.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

template <class Read>
auto Each(const QList<Fields>& maps, Read read)
{
    QList<std::invoke_result_t<Read, Fields>> records;
    for (const Fields& fields : maps)
        records << read(fields);
    return records;
}

AnswerData AnswerOf(const Fields& fields)
{
    return {fields.Text("id"),          fields.Text("answerText"),  fields.Text("answerImg"),
            fields.Text("answerVideo"), fields.Text("answerAudio"), fields.Flag("isCorrect"),
            fields.Flag("autoCorrect")};
}

AnswerTWHElement ItemOf(const Fields& fields)
{
    return {fields.Text("id"), fields.Text("text"), fields.Flag("goodAnswer"), fields.Text("caseAnswer")};
}

AnswerTWHData ItemsOf(const Fields& fields)
{
    return {Each(fields.Maps("responses"), ItemOf), Each(fields.Maps("intrus"), ItemOf)};
}

FeedbackData FeedbackOf(const Fields& fields)
{
    return {fields.Text("feedbackText"), fields.Text("feedbackImage"), fields.Text("feedbackVideo"),
            fields.Text("feedbackAudio")};
}

template <class Kind, class Answer>
QuestionPtr Make(Answer Kind::* member, std::type_identity_t<Answer> answer)
{
    auto question = std::make_shared<Kind>();
    (*question).*member = std::move(answer);
    return question;
}

QuestionPtr KindOf(const QString& type, const Fields& fields)
{
    const Fields answer = fields.Map("answer");
    if (type == "multiple")
        return Make(&QuestionClassicData::answers, Each(fields.Maps("answers"), AnswerOf));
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
        return Make(&QuestionTWHData::answers, Each(fields.Maps("answers"), ItemsOf));
    return std::make_shared<QuestionData>();
}

QuestionPtr QuestionOf(const Fields& fields)
{
    const QuestionPtr question = KindOf(fields.Text("type"), fields);
    question->id_question = fields.Text("id_question");
    question->gameId = fields.Text("gameId");
    question->type = fields.Text("type");
    question->time = std::chrono::seconds(std::max(0, fields.Number("time")));
    question->pointsAddedForCorrectAnswer = fields.Number("pointsAddedForCorrectAnswer");
    question->questionText = fields.Text("questionText");
    question->questionImgs = fields.Texts("questionImgs");
    question->questionAudio = fields.Text("questionAudio");
    question->questionVideos = fields.Texts("questionVideos");
    std::ranges::copy(Each(fields.Maps("feedbacks").mid(0, 2), FeedbackOf), question->feedbacks.begin());
    return question;
}

RoundData RoundOf(const Fields& fields)
{
    return {.name = fields.Text("name"),
            .images = fields.Texts("images"),
            .videos = fields.Texts("videos"),
            .urlSound = fields.Text("urlSound"),
            .url = fields.Text("url"),
            .urlpdf = fields.Text("urlpdf"),
            .randomQuestions = fields.Flag("randomQuestions"),
            .questions = Each(fields.Maps("questions"), QuestionOf)};
}

Quiz QuizOf(const Fields& fields)
{
    return {.id_quiz = fields.Text("id_quiz"),
            .name_quiz = fields.Text("name_quiz"),
            .id_admin = fields.Text("id_admin"),
            .description = fields.Text("description"),
            .urlImage = fields.Text("urlImage"),
            .urlSound = fields.Text("urlSound"),
            .id_Order = fields.Text("id_Order"),
            .pricing = fields.Text("pricing"),
            .loadedData = {Each(fields.Map("loadedData").Maps("allRoundData"), RoundOf)}};
}

} // namespace

Result<QuizPtr> QuizFromJson(const QString& json)
{
    QJsonParseError problem;
    const auto document = QJsonDocument::fromJson(json.toUtf8(), &problem);
    if (!document.isObject()) {
        return Error{document.isNull() ? problem.errorString() : "it is no JSON object",
                     Error::Kind::DataProcessing};
    }
    return ReadForm([&] { return std::make_shared<Quiz>(QuizOf(Fields(document.object().toVariantMap()))); });
}
