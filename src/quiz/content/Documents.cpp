/*
 * Turns stored documents, handed over as variant maps, into records plus links to the files they
 * refer to. Each reader runs its body inside `ReadForm`; a `BrokenForm` thrown in a helper ends
 * that document and comes back as the error of its `Result`. A link pairs a storage path with the
 * address of the record field that will take the URL, and the lookup itself is left to the caller.
 * Records live behind shared pointers, which keeps those addresses valid when a draft is copied.
 */
#include "quiz/content/Documents.h"

#include "foundation/Extension.h"
#include "quiz/content/Fields.h"

using namespace Documents;

namespace {

struct FileReference {
    QString id;
    QString major;
    QString minor;
};

// No key means no file, but a key whose type has no slash breaks the form. For "audio/mpeg" the
// major part is "audio" and the minor part "mpeg".
std::optional<FileReference> ReferenceIn(const Fields& fields, const QString& key)
{
    if (!fields.Has(key))
        return {};
    const Fields reference = fields.Map(key);
    const QString type = reference.RequiredText("type");
    if (!type.contains('/'))
        throw Fields::BrokenForm(QString("the type of \"%1\" is no MIME type").arg(key));
    return FileReference{reference.RequiredText("id"), type.section('/', 0, 0), type.section('/', 1, 1)};
}

// `url` is kept by address, so it must belong to the draft's record. With id "a1" and type
// "audio/mpeg" the default path gives "Audio/a1/audio", and "$mpeg" becomes the link's third part.
FileLinks SoundLink(const Fields& fields, const QString& key, QString& url,
                    const QString& path = "Audio/%1/audio")
{
    const auto sound = ReferenceIn(fields, key);
    return sound ? FileLinks{{path.arg(sound->id), &url, "$" + sound->minor}} : FileLinks();
}

/// For a reference whose type does not matter.
FileLinks PlainLink(const Fields& fields, const QString& key, QString& url, const QString& path)
{
    // Bypasses `ReferenceIn`, so a type without a slash does not break the form here.
    return fields.Has(key) ? FileLinks{{path.arg(fields.Map(key).RequiredText("id")), &url}} : FileLinks();
}

FileLink ImageLink(const FileReference& image, QString& url)
{
    return {"Images/" + image.id + "/image", &url};
}

template <class Record>
FileLinks TileLinks(const Fields& fields, Record& record)
{
    return SoundLink(fields, "audioFile", record.urlSound) +
           PlainLink(fields, "coverImage", record.urlImage, "Images/%1/image");
}

// These entries already hold their URLs and need no lookup. Each list keeps the stored order, and
// an entry of another type is dropped without a log.
void SortMedia(const QList<Fields>& entries, QStringList& images, QStringList& videos)
{
    for (const Fields& entry : entries) {
        if (entry.Text("type") == "image")
            images << entry.Text("url");
        else if (entry.Text("type") == "video")
            videos << entry.Text("url");
    }
}

enum class AnswerMedia { All, PictureOnly };

FileLinks ReadAnswer(const Fields& fields, AnswerData& answer, AnswerMedia wanted = AnswerMedia::All)
{
    answer.id = fields.RequiredText("answerId");
    answer.answerText = fields.RequiredText("answer");
    answer.isCorrect = fields.Flag("isCorrectAnswer");
    // The authoring tool's "correctAutomatically" is not honoured: stored quizzes rely on that.
    answer.autoCorrect = true;

    FileLinks files;
    if (wanted == AnswerMedia::All)
        files = SoundLink(fields, "audio", answer.answerAudio);
    // Media that is not an image is taken for a video. `PictureOnly` drops it, as it does the
    // sound, for puzzle and grid questions.
    if (const auto media = ReferenceIn(fields, "media")) {
        if (media->major == "image")
            files << ImageLink(*media, answer.answerImg);
        else if (wanted == AnswerMedia::All)
            files << FileLink{"Videos/" + media->id + "/video", &answer.answerVideo};
    }
    return files;
}

// Needs at least one answer, which `ReadKind` ensures. The first supplies the text, the grid and
// the picture; the others matter only for the picture to compare with.
FileLinks ReadGrid(const QList<Fields>& answers, AnswerDifferencesData& answer)
{
    const Fields& first = answers.first();
    FileLinks files = ReadAnswer(first, answer, AnswerMedia::PictureOnly);
    answer.gridSize = first.Text("gridSize");
    answer.gridAnswer = first.Require("gridAnswer").Numbers("gridAnswer");

    // Only the last image is linked, because a link for each would make several lookups write to
    // the same field. With image A, a video and image B, B is used.
    std::optional<FileReference> lastCompared;
    for (const Fields& each : answers) {
        if (const auto compared = ReferenceIn(each, "mediaCompare"); compared && compared->major == "image")
            lastCompared = compared;
    }
    if (lastCompared)
        files << ImageLink(*lastCompared, answer.compareImg);
    return files;
}

// The reference holds as long as the draft keeps this record, so a second call on the same draft
// would replace what the first returned.
template <class Kind>
Kind& Make(QuestionDraft& draft)
{
    draft.record = std::make_shared<Kind>();
    return static_cast<Kind&>(*draft.record);
}

QuestionDraft ReadKind(const QString& type, const QList<Fields>& answers)
{
    QuestionDraft draft;
    if (type == "multiple") {
        auto& question = Make<QuestionClassicData>(draft);
        // Sized before the loop, because the links keep the addresses of fields in these elements
        // and growing the list later could move them.
        question.answers.resize(answers.size());
        for (qsizetype i = 0; i < answers.size(); ++i)
            draft.answerFiles << ReadAnswer(answers[i], question.answers[i]);
    } else if (answers.isEmpty()) {
        // Must come before the branches that call `answers.first()`, which needs a non-empty list.
        // A "multiple" question is handled above, so it may have no answers.
        throw Fields::BrokenForm("it has no answer");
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
        // Both kinds share one record type; `question.type`, set in `ReadQuestion`, tells them
        // apart.
        draft.answerFiles = ReadGrid(answers, Make<QuestionDifferencesData>(draft).answer);
    } else {
        throw Fields::BrokenForm(QString("\"%1\" is no kind of question").arg(type));
    }
    return draft;
}

FileLinks ReadFeedback(const Fields& fields, FeedbackData& feedback)
{
    feedback = {fields.RequiredText("answer")};
    FileLinks files = SoundLink(fields, "audio", feedback.feedbackAudio);
    if (const auto media = ReferenceIn(fields, "media")) {
        // The folder follows from the major type: an image "f1" gives "Images/f1/image", a video
        // "f1" gives "Videos/f1/video".
        files << FileLink{Extension::FirstCharToUpper(media->major) + "s/" + media->id + "/" + media->major,
                          media->major == "image" ? &feedback.feedbackImage : &feedback.feedbackVideo};
    }
    return files;
}

FileLinks ReadFeedbacks(const QList<Fields>& stored, QuestionData& question)
{
    // A later feedback replaces an earlier one of its sort, files included.
    std::array<FileLinks, 2> files;
    for (const Fields& fields : stored) {
        // Slot 0 is for a correct answer, 1 for a wrong one. Of feedbacks stored as correct,
        // wrong, correct, the third fills slot 0 and the second slot 1.
        const int slot = fields.Flag("isCorrectAnswer") ? 0 : 1;
        files[slot] = ReadFeedback(fields, question.feedbacks[slot]);
    }
    return files[0] + files[1];
}

} // namespace

Result<Draft<Class>> Documents::ReadClass(const QString& id, const QVariantMap& document)
{
    return ReadForm([&] {
        const Fields fields(document);
        // Of the student and teacher maps only the keys are kept, as the ids. `hasOrder` records
        // whether an order was stored at all, which an empty list could not tell.
        Draft<Class> draft;
        *draft.record = {.id_class = id,
                         .name_class = fields.RequiredText("name"),
                         .createdByUserId = fields.RequiredText("createdByUserId"),
                         .coursesOrder = fields.Texts("coursesOrder"),
                         .studentsId = fields.Map("students").Keys(),
                         .teachersId = fields.Map("teachers").Keys(),
                         .hasOrder = fields.Has("coursesOrder")};
        draft.files = TileLinks(fields, *draft.record);
        return draft;
    });
}

Result<Draft<Course>> Documents::ReadCourse(const QString& id, const QVariantMap& document)
{
    return ReadForm([&] {
        const Fields fields(document);
        Draft<Course> draft;
        *draft.record = {.id_cours = id,
                         .name_cours = fields.RequiredText("name"),
                         .quizOrder = fields.Texts("gamesOrder"),
                         .hasOrder = fields.Has("gamesOrder")};
        draft.files = TileLinks(fields, *draft.record);
        return draft;
    });
}

Result<Draft<Quiz>> Documents::ReadQuiz(const QString& id, const QVariantMap& document)
{
    return ReadForm([&] {
        const Fields fields(document);
        // A stored `introDescription` wins over `description`, and the one chosen is required. The
        // stored "id" goes to `id_Order`, apart from the document's own id.
        Draft<Quiz> draft;
        *draft.record = {.id_quiz = id,
                         .name_quiz = fields.RequiredText("name"),
                         .id_admin = fields.RequiredText("createdByUserId"),
                         .description = fields.RequiredText(
                             fields.Has("introDescription") ? "introDescription" : "description"),
                         .id_Order = fields.Text("id"),
                         .pricing = fields.Text("pricingCategory")};
        draft.files = TileLinks(fields, *draft.record);
        return draft;
    });
}

Result<IntroDraft> Documents::ReadIntro(const QVariantMap& document)
{
    return ReadForm([&] {
        const Fields fields(document);
        IntroDraft draft;
        RoundData& round = *draft.record;
        SortMedia(fields.Maps("gameIntroMediaFiles"), round.images, round.videos);
        // `url` is taken as stored, whereas `urlpdf` waits for its link to be looked up.
        round.url = fields.Text("introPDFUrl");
        round.randomQuestions = fields.Flag("isQuestionsOrderRandom");
        draft.files = SoundLink(fields, "introAudio", round.urlSound) +
                      PlainLink(fields, "introPDF", round.urlpdf, "PDF/%1/pdf");
        // A random round drops even a stored order, so the caller finds none to apply.
        if (!round.randomQuestions && fields.Has("questionsOrder"))
            draft.questionsOrder = fields.Texts("questionsOrder");
        return draft;
    });
}

Result<QuestionDraft> Documents::ReadQuestion(const QString& id, const QVariantMap& document)
{
    return ReadForm([&] {
        const Fields fields(document);
        const QString type = fields.RequiredText("type");
        // Comes first because it creates the record, of the type's own kind, that the lines below
        // fill.
        QuestionDraft draft = ReadKind(type, fields.Require("answers").Maps("answers"));
        QuestionData& question = *draft.record;
        question.id_question = id;
        question.type = type;
        // A negative countdown becomes zero: -5 gives 0 seconds, 30 gives 30.
        question.time = std::chrono::seconds(std::max(0, fields.Number("countdown")));
        question.pointsAddedForCorrectAnswer = fields.Number("points");
        question.questionText = fields.RequiredText("statement");
        SortMedia(fields.Maps("statementMediaFiles"), question.questionImgs, question.questionVideos);
        draft.feedbackFiles = ReadFeedbacks(fields.Maps("feedbacks"), question);
        draft.statementFiles = SoundLink(fields, "statementAudioFile", question.questionAudio,
                                         "QuestionStatement/%1/audio-file");
        return draft;
    });
}

Result<QuestionPtr> Documents::ReadQuestionPoints(const QVariantMap& document)
{
    return ReadForm([&] {
        // Reads nothing else, so a question with a broken statement or broken answers still yields
        // its points.
        auto question = std::make_shared<QuestionData>();
        question->pointsAddedForCorrectAnswer = Fields(document).Number("points");
        return question;
    });
}

Result<AnswerStudent> Documents::ReadScore(const QVariantMap& document)
{
    return ReadForm([&] {
        const Fields fields(document);
        return AnswerStudent{fields.RequiredText("gameId"), fields.RequiredText("studentId"),
                             fields.Number("point")};
    });
}

bool Documents::IsCourseVisible(const QVariantMap& document)
{
    return Fields(document).Flag("kidsCanSeeCourseInClassroom", true);
}

bool Documents::IsQuizVisible(const QVariantMap& document)
{
    return Fields(document).Flag("gameIsAvailableForKids", true);
}

bool Documents::IsQuestionPlayed(const QVariantMap& document)
{
    // The class results test this flag themselves, so a new default here would not reach them.
    return Fields(document).Flag("publishQuestionInGame", true);
}
