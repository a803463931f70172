/*
 * Turns database documents into records, each inside `ReadForm`, so that a broken field becomes an
 * error result. Stored files are only references, so a reader also collects `FileLinks`, whose
 * `url` pointers aim at fields inside the new record. The record lives on the heap behind a shared
 * pointer, so moving or copying a draft leaves those pointers good. They hold only while the
 * record lives and its lists are not resized, so whoever resolves the links must keep the record
 * until then.
 */
#include "quiz/content/Readers.h"

#include "foundation/Extension.h"
#include "quiz/content/Form.h"

using namespace Readers;

namespace {

struct FileReference {
    QString id;
    QString major;
    QString minor;
};

// Gives nothing when the field is absent, but throws when it is there without an id or a proper
// type. A type of "image/png" splits into the major part "image" and the minor part "png".
std::optional<FileReference> ReferenceIn(const Form& form, const QString& key)
{
    if (!form.Has(key))
        return {};
    const Form reference = form.Map(key);
    const QString type = reference.RequiredText("type");
    if (!type.contains('/'))
        throw Form::Broken(QString("the type of \"%1\" is no MIME type").arg(key));
    return FileReference{reference.RequiredText("id"), type.section('/', 0, 0), type.section('/', 1, 1)};
}

FileLinks SoundLink(const Form& form, const QString& key, QString& url,
                    const QString& path = "Audio/%1/audio")
{
    // An id of "a1" with the type "audio/mpeg" gives the path "Audio/a1/audio" and the suffix
    // "$mpeg".
    const auto sound = ReferenceIn(form, key);
    return sound ? FileLinks{{path.arg(sound->id), &url, "$" + sound->minor}} : FileLinks();
}

/// For a reference whose type does not matter.
FileLinks PlainLink(const Form& form, const QString& key, QString& url, const QString& path)
{
    // Only the id is required here, so a reference without a type is accepted, which `ReferenceIn`
    // would refuse.
    return form.Has(key) ? FileLinks{{path.arg(form.Map(key).RequiredText("id")), &url}} : FileLinks();
}

FileLink ImageLink(const FileReference& image, QString& url)
{
    return {"Images/" + image.id + "/image", &url};
}

// Serves classes, courses and quizzes alike, as their records all have `urlSound` and `urlImage`.
template <class Record>
FileLinks TileLinks(const Form& form, Record& record)
{
    return SoundLink(form, "audioFile", record.urlSound) +
           PlainLink(form, "coverImage", record.urlImage, "Images/%1/image");
}

// These entries carry their URL themselves, so they need no link. An entry of another type is
// passed over, and the stored order is kept within each list.
void SortMedia(const QList<Form>& entries, QStringList& images, QStringList& videos)
{
    for (const Form& entry : entries) {
        if (entry.Text("type") == "image")
            images << entry.Text("url");
        else if (entry.Text("type") == "video")
            videos << entry.Text("url");
    }
}

enum class AnswerMedia { All, PictureOnly };

// Fills the answer and returns links into it, so `answer` must already be at its final address.
// With `PictureOnly` the audio is not read at all and a medium that is not an image is ignored;
// with `All` such a medium is taken for a video.
FileLinks ReadAnswer(const Form& form, AnswerData& answer, AnswerMedia wanted = AnswerMedia::All)
{
    answer.id = form.RequiredText("answerId");
    answer.answerText = form.RequiredText("answer");
    answer.isCorrect = form.Flag("isCorrectAnswer");
    // The authoring tool's "correctAutomatically" is not honoured: stored quizzes rely on that.
    answer.autoCorrect = true;

    FileLinks files;
    if (wanted == AnswerMedia::All)
        files = SoundLink(form, "audio", answer.answerAudio);
    if (const auto media = ReferenceIn(form, "media")) {
        if (media->major == "image")
            files << ImageLink(*media, answer.answerImg);
        else if (wanted == AnswerMedia::All)
            files << FileLink{"Videos/" + media->id + "/video", &answer.answerVideo};
    }
    return files;
}

// Needs at least one answer, which `ReadKind` has checked. The text, the picture and the grid come
// from the first answer, while the picture to compare may stand in any of them.
FileLinks ReadGrid(const QList<Form>& answers, AnswerDifferencesData& answer)
{
    const Form& first = answers.first();
    FileLinks files = ReadAnswer(first, answer, AnswerMedia::PictureOnly);
    answer.gridSize = first.Text("gridSize");
    answer.gridAnswer = first.Require("gridAnswer").Numbers("gridAnswer");

    std::optional<FileReference> lastCompared;
    for (const Form& each : answers) {
        // The last image wins: with images in the first and third answers, the third is used.
        // Links are made only after the loop, as two of them would write to the same field.
        if (const auto compared = ReferenceIn(each, "mediaCompare"); compared && compared->major == "image")
            lastCompared = compared;
    }
    if (lastCompared)
        files << ImageLink(*lastCompared, answer.compareImg);
    return files;
}

template <class Kind>
Kind& Make(QuestionDraft& draft)
{
    draft.record = std::make_shared<Kind>();
    // The cast is sound because the line above has just created a `Kind`; the draft itself keeps
    // only the base pointer.
    return static_cast<Kind&>(*draft.record);
}

// Creates the record that suits the type and reads its answers. Unlike the JSON reader, it throws
// on a type it does not know.
QuestionDraft ReadKind(const QString& type, const QList<Form>& answers)
{
    QuestionDraft draft;
    if (type == "multiple") {
        auto& question = Make<QuestionClassicData>(draft);
        // Sized once before any link is made: appending answer by answer could move the earlier
        // ones and leave their links dangling.
        question.answers.resize(answers.size());
        for (qsizetype i = 0; i < answers.size(); ++i)
            draft.answerFiles << ReadAnswer(answers[i], question.answers[i]);
    } else if (answers.isEmpty()) {
        // The branches below take the first answer, so an empty list must stop here. Only
        // "multiple" may have no answers.
        throw Form::Broken("it has no answer");
    } else if (type == "open") {
        draft.answerFiles = ReadAnswer(answers.first(), Make<QuestionOpenData>(draft).answer);
    } else if (type == "drawing") {
        draft.answerFiles = ReadAnswer(answers.first(), Make<QuestionDrawData>(draft).answer);
    } else if (type == "puzzle") {
        auto& answer = Make<QuestionPuzzleData>(draft).answer;
        draft.answerFiles = ReadAnswer(answers.first(), answer, AnswerMedia::PictureOnly);
        answer.isDisplayReference = answers.first().Flag("checked");
        answer.pieces = answers.first().Number("difficulty");
    } else if (type == "click" || type == "differences") {
        draft.answerFiles = ReadGrid(answers, Make<QuestionDifferencesData>(draft).answer);
    } else {
        throw Form::Broken(QString("\"%1\" is no kind of question").arg(type));
    }
    return draft;
}

FileLinks ReadFeedback(const Form& form, FeedbackData& feedback)
{
    // Assigning a whole new record also clears the media URLs, so nothing of a feedback read
    // earlier into this slot remains.
    feedback = {form.RequiredText("answer")};
    FileLinks files = SoundLink(form, "audio", feedback.feedbackAudio);
    if (const auto media = ReferenceIn(form, "media")) {
        // The folder and the file name both come from the major type: "image" with the id "f1"
        // gives "Images/f1/image", and "video" gives "Videos/f1/video".
        files << FileLink{Extension::FirstCharToUpper(media->major) + "s/" + media->id + "/" + media->major,
                          media->major == "image" ? &feedback.feedbackImage : &feedback.feedbackVideo};
    }
    return files;
}

FileLinks ReadFeedbacks(const QList<Form>& stored, QuestionData& question)
{
    // A later feedback replaces an earlier one of its sort, files included.
    std::array<FileLinks, 2> files;
    // Slot 0 is for the correct answer and slot 1 for the wrong one. The links are replaced along
    // with the feedback, since an old link aims at the same slot and would put its URL into the
    // new feedback.
    for (const Form& form : stored) {
        const int slot = form.Flag("isCorrectAnswer") ? 0 : 1;
        files[slot] = ReadFeedback(form, question.feedbacks[slot]);
    }
    return files[0] + files[1];
}

} // namespace

Result<Draft<Class>> Readers::ReadClass(const DocumentSnapshot& document)
{
    // The lambda's `Broken` exceptions stop at `ReadForm`, so callers meet an error result and
    // never the exception. The student and teacher ids are the keys of their maps; the values are
    // not looked at. `hasOrder` tells an absent order from an empty one, as `Texts` gives an empty
    // list for both.
    return ReadForm([&] {
        const Form form(document.fields);
        Draft<Class> draft;
        *draft.record = {.id_class = document.id,
                         .name_class = form.RequiredText("name"),
                         .createdByUserId = form.RequiredText("createdByUserId"),
                         .coursesOrder = form.Texts("coursesOrder"),
                         .studentsId = form.Map("students").Keys(),
                         .teachersId = form.Map("teachers").Keys(),
                         .hasOrder = form.Has("coursesOrder")};
        draft.files = TileLinks(form, *draft.record);
        return draft;
    });
}

Result<Draft<Course>> Readers::ReadCourse(const DocumentSnapshot& document)
{
    return ReadForm([&] {
        const Form form(document.fields);
        Draft<Course> draft;
        *draft.record = {.id_cours = document.id,
                         .name_cours = form.RequiredText("name"),
                         .quizOrder = form.Texts("gamesOrder"),
                         .hasOrder = form.Has("gamesOrder")};
        draft.files = TileLinks(form, *draft.record);
        return draft;
    });
}

Result<Draft<Quiz>> Readers::ReadQuiz(const DocumentSnapshot& document)
{
    // "introDescription" is preferred when it is there. Otherwise "description" is required, so a
    // document with neither fails with an error that names "description".
    return ReadForm([&] {
        const Form form(document.fields);
        Draft<Quiz> draft;
        *draft.record = {.id_quiz = document.id,
                         .name_quiz = form.RequiredText("name"),
                         .id_admin = form.RequiredText("createdByUserId"),
                         .description = form.RequiredText(form.Has("introDescription") ? "introDescription"
                                                                                       : "description"),
                         .id_Order = form.Text("id"),
                         .pricing = form.Text("pricingCategory")};
        draft.files = TileLinks(form, *draft.record);
        return draft;
    });
}

Result<IntroDraft> Readers::ReadIntro(const DocumentSnapshot& document)
{
    return ReadForm([&] {
        const Form form(document.fields);
        IntroDraft draft;
        RoundData& round = *draft.record;
        SortMedia(form.Maps("gameIntroMediaFiles"), round.images, round.videos);
        round.url = form.Text("introPDFUrl");
        round.randomQuestions = form.Flag("isQuestionsOrderRandom");
        draft.files = SoundLink(form, "introAudio", round.urlSound) +
                      PlainLink(form, "introPDF", round.urlpdf, "PDF/%1/pdf");
        // The order stays unset when the round is random or the field is absent. A stored empty
        // list is still an order, one with no questions.
        if (!round.randomQuestions && form.Has("questionsOrder"))
            draft.questionsOrder = form.Texts("questionsOrder");
        return draft;
    });
}

Result<QuestionDraft> Readers::ReadQuestion(const DocumentSnapshot& document)
{
    return ReadForm([&] {
        const Form form(document.fields);
        const QString type = form.RequiredText("type");
        // "answers" must be there for every type, even for "multiple", which accepts an empty
        // list. The record exists only after this call, so the common fields are filled below.
        QuestionDraft draft = ReadKind(type, form.Require("answers").Maps("answers"));
        QuestionData& question = *draft.record;
        question.id_question = document.id;
        question.type = type;
        // A negative countdown counts as 0, as an absent one does: -5 gives 0 seconds.
        question.time = std::chrono::seconds(std::max(0, form.Number("countdown")));
        question.pointsAddedForCorrectAnswer = form.Number("points");
        question.questionText = form.RequiredText("statement");
        SortMedia(form.Maps("statementMediaFiles"), question.questionImgs, question.questionVideos);
        draft.feedbackFiles = ReadFeedbacks(form.Maps("feedbacks"), question);
        draft.statementFiles =
            SoundLink(form, "statementAudioFile", question.questionAudio, "QuestionStatement/%1/audio-file");
        return draft;
    });
}

Result<QuestionPtr> Readers::ReadQuestionPoints(const DocumentSnapshot& document)
{
    // Neither the type nor the answers are looked at, so a document that `ReadQuestion` refuses
    // can still give its points. Absent points count as 0.
    return ReadForm([&] {
        auto question = std::make_shared<QuestionData>();
        question->pointsAddedForCorrectAnswer = Form(document.fields).Number("points");
        return question;
    });
}

Result<AnswerStudent> Readers::ReadScore(const DocumentSnapshot& document)
{
    // Both ids are required, while an absent "point" reads as 0.
    return ReadForm([&] {
        const Form form(document.fields);
        return AnswerStudent{form.RequiredText("gameId"), form.RequiredText("studentId"),
                             form.Number("point")};
    });
}

bool Readers::IsCourseVisible(const DocumentSnapshot& document)
{
    // Asks the document directly, as `Form::Flag` has no way to pass true as the default.
    return document["kidsCanSeeCourseInClassroom"].ToBool(true);
}

bool Readers::IsQuizVisible(const DocumentSnapshot& document)
{
    return document["gameIsAvailableForKids"].ToBool(true);
}

bool Readers::IsQuestionPlayed(const DocumentSnapshot& document)
{
    return document["publishQuestionInGame"].ToBool(true);
}
