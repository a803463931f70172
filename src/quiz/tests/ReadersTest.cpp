/*
 * Checks how stored JSON becomes the records the quiz plays, on two paths. Readers turns a
 * database document into a draft, whose file links must be resolved before the record's media
 * fields can be compared; QuizFromJson reads a complete quiz whose media fields are already filled
 * in. Both give either a result or an error, and the tests cover the values accepted, the files
 * that cannot be found and the input that is refused.
 */
#include "quiz/content/Readers.h"
#include "Json.h"
#include "quiz/content/QuizJson.h"
#include "support/PlatformTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Every file is found at "url:" and its path, except those whose id is "lost".
void LookUp(const FileLinks& files)
{
    // An empty result stands for a file that could not be found, so a test can lose any file by
    // putting "lost" in its id.
    for (const FileLink& file : files)
        file.Resolve(file.path.contains("lost") ? QString() : "url:" + file.path);
}

template <class Kind>
Kind Question(const QString& members)
{
    // Supplies the statement a question cannot do without, so the tests list only the members they
    // are about.
    const auto draft = Readers::ReadQuestion(Json(R"("statement": "?", )" + members));
    if (!draft)
        throw std::runtime_error(draft.error().message.toStdString());
    // Resolving the links fills the media fields of the record, so it has to come before the copy
    // is returned. The copy is needed because the draft ends with this function.
    LookUp(draft->Files());
    // Casting to a reference throws when the type string produced another kind of record, which
    // fails the test.
    return dynamic_cast<Kind&>(*draft->record);
}

} // namespace

TEST(Readers, AClassKnowsItsTeachersItsOrderAndItsFiles)
{
    const auto draft = Readers::ReadClass(Json(R"("name": "CP", "createdByUserId": "maker",
        "teachers": {"colleague": 1}, "students": {"lea": "student"}, "coursesOrder": [],
        "audioFile": {"id": "lost", "type": "audio/mpeg"}, "coverImage": {"id": "cover"})"));
    ASSERT_TRUE(draft);
    LookUp(draft->files);
    const Class& read = *draft->record;

    // The maker counts as a teacher without being listed under "teachers"; a student does not.
    EXPECT_TRUE(read.HasTeacher("maker") && read.HasTeacher("colleague"));
    EXPECT_FALSE(read.HasTeacher("lea"));
    // An empty "coursesOrder" is still an order. It is the presence of the member that counts, not
    // its length.
    EXPECT_TRUE(read.hasOrder);
    EXPECT_EQ(read.urlSound, "");
    EXPECT_EQ(read.urlImage, "url:Images/cover/image");
}

TEST(Readers, AMultipleChoiceKeepsEachFileWithItsOwner)
{
    const auto question =
        Question<QuestionClassicData>(R"("type": "multiple", "countdown": 3630, "points": "3",
        "statementAudioFile": {"id": "s", "type": "audio/wav"},
        "statementMediaFiles": [{"type": "video", "url": "v"}, {"type": "pdf", "url": "p"},
                                {"type": "image", "url": "i"}],
        "answers": [{"answerId": "a", "answer": 7, "isCorrectAnswer": true, "correctAutomatically": false,
                     "media": {"id": "film", "type": "video/mp4"}, "audio": null},
                    {"answerId": "b", "answer": "", "audio": {"id": "moo", "type": "audio/mpeg"}}],
        "feedbacks": [{"answer": "Old", "audio": {"id": "old", "type": "audio/mpeg"}},
                      {"answer": "No", "media": {"id": "sad", "type": "image/jpeg"}},
                      {"answer": "Yes", "isCorrectAnswer": true, "media": {"id": "lost", "type": "video/mp4"}}])");

    // Loose values are converted: the points given as the text "3" become 3, and the answer given
    // as the number 7 becomes the text "7".
    EXPECT_EQ(question.time.count(), 3630);
    EXPECT_EQ(question.pointsAddedForCorrectAnswer, 3);
    // The part of the MIME type after the slash ends an audio path: audio/wav gives "$wav". The
    // picture and video paths below carry no such ending.
    EXPECT_EQ(question.questionAudio, "url:QuestionStatement/s/audio-file$wav");
    // Statement files are sorted by type, whatever their order, and the pdf ends up in neither
    // list.
    EXPECT_THAT(question.questionImgs + question.questionVideos, ElementsAre("i", "v"));
    EXPECT_EQ(question.answers[0].answerText, "7");
    EXPECT_EQ(question.answers[0].answerVideo, "url:Videos/film/video");
    // A multiple choice is corrected automatically even though this answer says
    // "correctAutomatically": false.
    EXPECT_TRUE(question.answers[0].autoCorrect);
    EXPECT_EQ(question.answers[1].answerAudio, "url:Audio/moo/audio$mpeg");
    // Two feedbacks are for a wrong answer and the later one wins as a whole: the picture "sad" is
    // there, and the sound of "Old" is not mixed in.
    EXPECT_EQ(question.Feedback(false).feedbackImage, "url:Images/sad/image");
    EXPECT_EQ(question.Feedback(false).feedbackAudio, "");
    EXPECT_TRUE(question.Feedback(false).isFilled());
    EXPECT_FALSE(question.Feedback(true).isFilled()) << "its video is lost";
}

TEST(Readers, ThePictureKindsTakeTheirFirstAnswerAndTheLastComparison)
{
    const QString answers = R"("feedbacks": [], "answers": [
        {"answerId": "a", "answer": "", "media": {"id": "left", "type": "image/png"}, "checked": true,
         "difficulty": 12, "gridSize": "3x3", "gridAnswer": [0, 4],
         "audio": {"id": "unused", "type": "audio/mpeg"}, "mediaCompare": {"id": "first", "type": "image/png"}},
        {"answerId": "b", "answer": "", "mediaCompare": {"id": "right", "type": "image/png"}},
        {"answerId": "c", "answer": "", "mediaCompare": {"id": "film", "type": "video/mp4"}}])";

    const auto differences = Question<QuestionDifferencesData>(R"("type": "differences", )" + answers);
    // The first answer gives the main picture, but the comparison comes from the last answer that
    // has a picture for it: "right" replaces "first", and the video "film" is passed over.
    EXPECT_EQ(differences.answer.compareImg, "url:Images/right/image");
    EXPECT_THAT(differences.answer.gridAnswer, ElementsAre(0, 4));
    EXPECT_FALSE(differences.Feedback(true).isFilled()) << "it is missing";

    const auto puzzle = Question<QuestionPuzzleData>(R"("type": "puzzle", )" + answers).answer;
    // For a puzzle, "checked" becomes the reference display and "difficulty" the number of pieces,
    // while the sound given with the answer is not taken.
    EXPECT_TRUE(puzzle.isDisplayReference && puzzle.pieces == 12 && puzzle.answerAudio.isEmpty());
    EXPECT_EQ(Question<QuestionDrawData>(R"("type": "drawing", )" + answers).answer.answerImg,
              "url:Images/left/image");
}

TEST(Readers, ABrokenQuestionGivesItsReason)
{
    const QString answer = R"("statement": "?", "answers": [{"answerId": "a", "answer": "A"}], )";
    // Each reason is only a part of the expected message. The first case also has no answers, yet
    // the missing statement is what gets reported; "Open" shows that kinds are case-sensitive.
    const std::pair<QString, const char*> cases[] = {
        {R"("type": "multiple", "answers": [])", R"("statement" is missing)"},
        {R"("type": "open", "statement": "?", "answers": [])", "no answer"},
        {R"("type": "open", "statement": "?", "answers": ["A"])", R"("answers" is not a map)"},
        {answer + R"("type": "Open")", "no kind of question"},
        {answer + R"("type": "click")", R"("gridAnswer" is missing)"},
        {answer + R"("type": "open", "points": "many")", R"("points" is not)"},
        {answer + R"("type": "open", "statementAudioFile": {"id": "s", "type": "mp3"})", "no MIME type"},
    };
    for (const auto& [members, reason] : cases) {
        // Calls the reader directly, since the Question helper would add the statement that the
        // first case must lack.
        const auto draft = Readers::ReadQuestion(Json(members));
        ASSERT_FALSE(draft) << reason;
        EXPECT_THAT(draft.error().message.toStdString(), HasSubstr(reason));
    }
}

TEST(QuizJson, EachQuestionGetsTheRecordOfItsType)
{
    const auto quiz = QuizFromJson(R"({"id_quiz": "z", "loadedData": {"allRoundData": [{"questions": [
        {"type": "multiple", "time": 90, "answers": [{"isCorrect": true}, {}, {"isCorrect": true}],
         "feedbacks": [{"feedbackText": "Yes", "feedbackImage": ""}, {"feedbackText": "No"}]},
        {"type": "open", "time": "0001-01-01T00:01:30", "answer": {"answerText": "seven"}},
        {"type": "click", "answer": {"gridSize": "2x2", "gridAnswer": [3]}},
        {"type": "grid", "answers": [{"responses": [{"caseAnswer": "A1"}]}, {"intrus": [{"text": "odd"}]}]}]}]}})");
    ASSERT_TRUE(quiz);
    const auto& questions = (*quiz)->loadedData.allRoundData.first().questions;

    EXPECT_EQ(dynamic_cast<QuestionClassicData&>(*questions[0]).GetNbGoodAnswers(), 2);
    EXPECT_EQ(questions[0]->time.count(), 90);
    // A time may be a number of seconds or a date whose clock part is the duration: 00:01:30 is 60
    // + 30 = 90.
    EXPECT_EQ(questions[1]->time.count(), 90);
    // In this format the position decides: the first feedback is for a right answer, the second
    // for a wrong one. A picture that is named but empty leaves the first unfilled despite its
    // text, while text alone fills the second.
    EXPECT_FALSE(questions[0]->Feedback(true).isFilled());
    EXPECT_TRUE(questions[0]->Feedback(false).isFilled());
    EXPECT_FALSE(dynamic_cast<QuestionOpenData&>(*questions[1]).answer.autoCorrect);
    // "click" has no record of its own here: it is read into the same type as the differences.
    EXPECT_THAT(dynamic_cast<QuestionDifferencesData&>(*questions[2]).answer.gridAnswer, ElementsAre(3));
    EXPECT_EQ(dynamic_cast<QuestionTWHData&>(*questions[3]).answers[1].intrus[0].text, "odd");

    // Broken JSON, a list where an object belongs and an unreadable time each refuse the whole
    // quiz.
    EXPECT_FALSE(QuizFromJson("{"));
    EXPECT_FALSE(QuizFromJson(R"({"loadedData": []})"));
    EXPECT_FALSE(QuizFromJson(R"({"loadedData": {"allRoundData": [{"questions": [{"time": "1T:x"}]}]}})"));
}
