/*
 * Plays quizzes of several question kinds in the app by tapping, typing and dragging, then
 * compares the verdict with the documents and files that reached the test's services. The garden
 * test walks through the demo content in the lobby, while the others hand one question as JSON
 * straight to QuizGameManager. A quiz has to be under way before the verdict or the answers are
 * read, because both are found through its current controller.
 */
#include "Journey.h"

#include "quiz/lobby/QuizGameManager.h"
#include "support/SoundServer.h"
#include "support/TestDevice.h"

using testing::IsEmpty;

namespace {

class KindsJourney : public Journey
{
protected:
    void GoHome()
    {
        StartPlaying();
        GoToPlace("home");
    }

    /// Starts a quiz of one question, of a kind that stored content cannot ask for.
    void PlayJson(const QString& question)
    {
        // The question is spliced into the quiz's text as it stands, so it must be one complete
        // JSON object. The text has to be in place before SelectQuiz, and the tests go home first.
        auto* hub = QuizGameManager::Instance();
        hub->jsontest = R"({"id_quiz": "json", "name_quiz": "Au jardin",
                            "loadedData": {"allRoundData": [{"questions": [)" +
                        question + "]}]}}";
        hub->SelectQuiz();
        Tap("quiz_start");
        ShowAnswers();
    }

    void ShowAnswers()
    {
        // Waits for the background work and half a second more, so that the tests touch and
        // photograph answers that have settled.
        Tap("quiz_show_answers");
        WaitForBackgroundWork();
        Step(0.5);
    }

    Verdict AwaitVerdict()
    {
        // The explanation comes after the judging, so the verdict is not read before it shows.
        See("explanation");
        return Controller()->CurrentQuestionHandler()->CurrentAnswerIsCorrect;
    }

    QuerySnapshot Answers()
    {
        return cloud.List("StudentAnswers/" + Controller()->StudentAnswerId() + "/Answers");
    }

    DocumentSnapshot AnswerTo(const QString& questionId)
    {
        // The answer reaches the service some time after the tap, hence the polling. On a timeout
        // the failure is recorded and the caller gets a document with exists false. Should several
        // answers carry the same question id, the last one listed counts.
        DocumentSnapshot found{.exists = false};
        EXPECT_TRUE(WaitFor([&] {
            for (const DocumentSnapshot& answer : Answers()) {
                if (answer["questionId"] == questionId)
                    found = answer;
            }
            return found.exists;
        }));
        return found;
    }

    static QString UrlOf(const QString& picture)
    {
        return Await(FirebaseSetup::storage->GetReference("Images/" + picture + "/image").GetDownloadUrl())
            .value_or({});
    }

    static QuizController* Controller() { return QuizGameManager::Instance()->quizController; }

    // With an empty "answer" there is nothing to compare the child's text with: the verdict is
    // Wait, and the stored answer is marked toCorrect with the question's 4 points as its value.
    static constexpr auto forTheTeacher = R"({"id_question": "tell", "type": "open", "time": 120,
        "pointsAddedForCorrectAnswer": 4, "questionText": "Raconte ce que tu as vu au jardin.", "answer": {}})";
};

} // namespace

TEST_F(KindsJourney, TheDemoGardenHasAClickADifferencesAndAnOpenQuestion)
{
    GoHome();
    OpenTiles({cloud.Read("Classrooms/maison")["name"].ToText(), "Ouvre l'œil", "Au jardin"});
    Tap("quiz_start");

    ShowAnswers();
    Tap("picture:7");
    Tap("picture_hint");
    Shots("kind-click");
    Tap("quiz_submit");
    EXPECT_EQ(AwaitVerdict(), Verdict::True);
    EXPECT_EQ(AnswerTo("animaux")["point"], 1);
    Tap("next");

    ShowAnswers();
    // The cells are picked from both pictures. This choice is judged False as a whole and yet
    // earns 1 point, so verdict and points are checked separately.
    for (const char* cell : {"left:2", "right:7", "right:0"})
        Tap(cell);
    Shots("kind-differences");
    Tap("quiz_submit");
    Step(0.5);
    Shots("kind-differences-marked");
    EXPECT_EQ(AwaitVerdict(), Verdict::False);
    EXPECT_EQ(AnswerTo("differences")["point"], 1);
    Tap("next");

    ShowAnswers();
    Shots("kind-open");
    Type("open_write_here", "5");
    Tap("quiz_submit");
    See("quiz_right");
    Step(0.5);
    Shots("kind-open-marked");
    EXPECT_EQ(AwaitVerdict(), Verdict::True);
    EXPECT_EQ(AnswerTo("pommes")["textAnswer"], "5");
    Tap("next");

    See("Ton score : 60 points");
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(KindsJourney, AnAnswerForTheTeacherCarriesAPhotoAndAFile)
{
    TestDevice device;
    // Kept for the end of the test, where the uploaded photo must equal what the camera was shown.
    const QImage garden = QImage::fromData(cloud.ReadFile("Images/art-garden/image"));
    device.ShowToCamera(garden);
    device.PutFile("Documents/histoire.txt", "Il était une fois");
    GoHome();
    PlayJson(forTheTeacher);

    Type("open_write_here", "J'ai vu un canard sur la mare et un papillon orange.");
    for (const char* button :
         {"open_photo", "open_take_photo", "camera_shoot", "camera_keep", "open_save_photo"})
        Tap(button);
    See("gallery_saved");
    Shots("kind-open-photo");
    EXPECT_THAT(device.Album().entryList(), testing::SizeIs(1));
    for (const char* button : {"close", "open_file", "Documents", "histoire.txt"})
        Tap(button);
    // The file chooser and the notice of the saved photo have to be gone before the shot of the
    // attachments.
    WaitUntilGone("cancel");
    WaitUntilGone("gallery_saved");
    See("histoire.txt");
    Shots("kind-open-attached");

    Tap("quiz_submit");
    See("Envoie terminé !");
    Shots("kind-open-sent");
    EXPECT_EQ(AwaitVerdict(), Verdict::Wait);

    const DocumentSnapshot answer = AnswerTo("tell");
    EXPECT_EQ(answer["toCorrect"], true);
    EXPECT_EQ(answer["value"], 4);
    // Equal times: nobody has checked the answer since it was made.
    EXPECT_EQ(answer["lastCheck"], answer["createdAt"]);
    EXPECT_EQ(answer["media"][0]["type"], "image/png");
    // Comparing decoded images tests the pixels, however the PNG was packed.
    EXPECT_EQ(QImage::fromData(cloud.ReadFile("Images/" + answer["media"][0]["id"].ToText() + "/image")),
              garden);
    EXPECT_EQ(answer["textFile"]["type"], "txt");
    EXPECT_EQ(cloud.ReadFile("Text/" + answer["textFile"]["id"].ToText() + "/txt"), "Il était une fois");
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(KindsJourney, ARealMicrophonesToneReachesTheBucket)
{
    if (!SoundServer::CanServeThisProcess())
        GTEST_SKIP() << "This test needs a process of its own";
    // Has to be there before the recording starts and lives until the test ends.
    const SoundServer server(folder.filePath("pulse"));
    GoHome();
    PlayJson(forTheTeacher);

    Tap("open_voice");
    Tap("open_record_start");
    // Step moves the test's clock, which the app follows, while the wait after it gives the
    // microphone real time to deliver sound.
    Step(1.5);
    QTest::qWait(3000); // The microphone runs on real time.
    Shot("kind-open-recording");
    Tap("open_record_stop");
    See("audioPreview");
    Shot("kind-open-recorded");
    Tap("quiz_submit");

    const FieldValue file = AnswerTo("tell")["audioFile"];
    EXPECT_EQ(file["type"], "audio/mpeg");
    const QByteArray bytes = cloud.ReadFile("Audio/" + file["id"].ToText() + "/audio");
    constexpr int rate = 44100;
    // Two seconds of one channel at 44100 samples a second, 4 bytes each: 352800 bytes.
    ASSERT_EQ(bytes.size(), 2 * rate * 4);
    const auto* samples = reinterpret_cast<const float*>(bytes.constData());
    int waves = 0;
    // Counts the upward zero crossings, one per wave, in the quarter second from 0.25 s to 0.5 s.
    // Four times that is the pitch in hertz: 110 crossings would give 440. One crossing more or
    // less shifts the result by 4, so the tolerance of 8 allows for two.
    for (int i = rate / 4; i < rate / 2; ++i)
        waves += samples[i - 1] < 0 && samples[i] >= 0;
    EXPECT_NEAR(4 * waves, SoundServer::pitch, 8);
}

TEST_F(KindsJourney, ItemsAreDraggedIntoTheGrid)
{
    GoHome();
    // Row 1 holds the pictures and row 2 the words to be placed; the lion belongs to no slot. The
    // three addresses go in through a single arg call, which leaves percent signs inside them
    // alone. Chained calls could take an escape such as %2F for a place marker.
    PlayJson(QString(R"({"id_question": "sort", "type": "grid", "pointsAddedForCorrectAnswer": 2,
        "questionText": "Place chaque mot sous son image.", "answers": [
        {"responses": [{"id": "a", "text": "%1#.png", "caseAnswer": "A1"},
                       {"id": "b", "text": "%2#.png", "caseAnswer": "B1"},
                       {"id": "c", "text": "%3#.png", "caseAnswer": "C1"},
                       {"id": "duck", "text": "Canard", "goodAnswer": true, "caseAnswer": "A2"},
                       {"id": "snail", "text": "Escargot", "goodAnswer": true, "caseAnswer": "B2"},
                       {"id": "bee", "text": "Abeille", "goodAnswer": true, "caseAnswer": "C2"}]},
        {"intrus": [{"id": "lion", "text": "Lion"}]}]})")
                 .arg(UrlOf("icon-duck"), UrlOf("icon-snail"), UrlOf("icon-honeybee")));

    Drag(PointOf(See("Canard")), PointOf(See("slot:A2")));
    Step(0.5);
    Shots("kind-grid");
    Drag(PointOf(See("Escargot")), PointOf(See("slot:B2")));
    Drag(PointOf(See("Abeille")), PointOf(See("slot:C2")));
    Tap("quiz_submit");
    Step(0.5);
    Shots("kind-grid-marked");

    EXPECT_EQ(AwaitVerdict(), Verdict::True);
    Tap("next");
    // The question's 2 points show as a score of 20.
    See("Ton score : 20 points");
    // This kind leaves no document among the answers, so the verdict and the score are what the
    // test can check.
    EXPECT_THAT(Answers(), IsEmpty());
    EXPECT_THAT(log.Errors(), IsEmpty());
}
