/*
 * Plays drawing questions from the first tap to the stored answer and checks what reaches the
 * cloud, the screen and the loudspeaker. The fixture reads answers back and compares the music
 * that sounds with the music that should. The tests share one flow: play a question, open a tool,
 * draw, then submit or take the result. Stored fills are followed across questions, players and
 * runs of the scene.
 */
#include "DrawingTest.h"
#include "audio/MusicManager.h"
#include "drawing/common/AudioSources.h"

namespace {

class DrawingQuestion : public DrawingTest
{
protected:
    // Gives an empty snapshot when no answer has this id, so a missing answer appears as absent
    // fields and the end iterator is not read.
    DocumentSnapshot AnswerTo(const QString& id)
    {
        const QuerySnapshot answers = Answers();
        const auto answer =
            std::ranges::find_if(answers, [&](const auto& one) { return one["questionId"] == id; });
        return answer == answers.end() ? DocumentSnapshot() : *answer;
    }

    /// The tunes that can be heard: music sources that play, at a level above silence.
    static QList<const AudioSource*> Tunes()
    {
        QList<const AudioSource*> tunes;
        for (const Behaviour* component : Behaviour::All()) {
            const auto* source = qobject_cast<const AudioSource*>(component);
            if (source && source->IsActive() && source->IsPlaying() && source->Gain() > 0 &&
                source->Resource().startsWith("Music/"))
                tunes << source;
        }
        return tunes;
    }

    /// The music of the tool that is open, or the scene's.
    static const AudioSource* Expected()
    {
        // An active tool component wins over the scene, so the background music is expected only
        // when no tool is open.
        for (const Behaviour* component : Behaviour::All()) {
            if (const auto* tool = qobject_cast<const AudioSources*>(component); tool && tool->IsActive())
                return tool->musicAudioSource;
        }
        return MusicManager::Instance()->backgroundMusic;
    }
};

} // namespace

TEST_F(DrawingQuestion, AnOpenToolsPictureGoesToTheTeacherAndNothingOfItToTheNextQuestion)
{
    Play(Question("first", false, R"("time": 90,)") + "," + Question("second"));
    OpenTool("drawing_colour");
    Tap(At(leftHalf));
    Tap("drawing_draw");
    // The drag passes through the middle of the right half, so the pixel at (0.75, 0.5) must turn
    // red while (0.75, 0.1) stays white. The left half is filled, so there even a pixel far from
    // the tap is red.
    Drag(At({0.6, 0.5}), At({0.9, 0.5}));
    Tap("quiz_submit");
    See("Le fichier est transmis sur le serveur !");
    EXPECT_EQ(AwaitVerdict(), Verdict::Wait);
    Step(1);
    Shot("drawing-sent");
    See("Bravo ! Ton professeur validera ton dessin.");

    const DocumentSnapshot first = AnswerTo("first");
    EXPECT_THAT(first.fields.keys(), testing::UnorderedElementsAre("questionId", "createdAt", "toCorrect",
                                                                   "value", "lastCheck", "media"));
    EXPECT_EQ(first["value"], 3);
    EXPECT_EQ(first["media"]["type"], "image/png");
    const auto sent =
        QImage::fromData(cloud.ReadFile("Images/" + first["media"]["id"].ToText() + "/image"), "PNG");
    ASSERT_EQ(sent.size(), TwoHalves().size());
    EXPECT_EQ(ColorAt(sent, {0.25, 0.1}), red);
    EXPECT_EQ(ColorAt(sent, rightHalf), red);
    EXPECT_EQ(ColorAt(sent, {0.75, 0.1}), white);

    Tap("next");
    OpenTool("drawing_colour");
    EXPECT_FALSE(CanUndo());
    // The page opens as it was drawn, without the red of the first question.
    EXPECT_EQ(Result(), TwoHalves());
    EXPECT_EQ(Submit(), Verdict::True);
    See("Bravo pour ton dessin !");
    EXPECT_THAT(AnswerTo("second").fields.keys(), testing::UnorderedElementsAre("questionId", "createdAt"));
    EXPECT_EQ(cloud.UploadedFiles().size(), 1);
}

TEST_F(DrawingQuestion, AFailedUploadIsToldAndTheNextCountdownRuns)
{
    const QString praise = R"("feedbacks": [{"feedbackText": "Superbe !"}, {"feedbackText": ""}],)";
    Play(Question("first", false, praise + R"("time": 90,)") + "," +
         Question("second", true, R"("time": 5,)"));
    OpenTool("drawing_draw");
    Settle();
    // Armed only after the page has settled, so that the refusal meets the upload and not a
    // request made while loading.
    cloud.FailRequest(1, 403);
    Tap("quiz_submit");
    See("drawing_upload_failed");
    EXPECT_EQ(AwaitVerdict(), Verdict::True) << "a feedback of the question's own accepts any drawing";
    WaitUntilGone("drawing_upload_failed");
    EXPECT_TRUE(AnswerTo("first")["toCorrect"].ToBool());
    EXPECT_FALSE(AnswerTo("first")["media"].Exists());

    // The time runs out under a finger that is still drawing.
    Tap("next");
    OpenTool("drawing_draw");
    Press(At(leftHalf));
    MoveTo(At(rightHalf));
    // Nothing is submitted here: the verdict comes from the 5-second countdown. The finger's later
    // move and release must not bring the drawing area back.
    AwaitVerdict();
    MoveTo(QPoint(500, 300));
    Release();
    EXPECT_FALSE(IsShown("drawingArea"));
}

TEST_F(DrawingQuestion, OneTunePlaysAtEverySwitchBetweenThePreviewAndTheTools)
{
    Play(Question("page"));
    ShowAnswers();
    Until([this] { return !Preview().isNull(); });
    // Comparing with a list of one fails on silence, on a wrong tune and on two tunes at once.
    EXPECT_EQ(Tunes(), QList{Expected()});
    // From the preview to each tool and back, and from each tool to the other.
    for (const char* button : {"drawing_colour", "drawing_draw", "drawing_colour", "drawing_preview",
                               "drawing_draw", "drawing_preview"}) {
        Tap(button);
        Step(0.5);
        EXPECT_EQ(Tunes(), QList{Expected()}) << "after " << button;
    }
    EXPECT_EQ(Expected(), MusicManager::Instance()->backgroundMusic);
}

TEST_F(DrawingQuestion, APictureThatCannotBeHadLeavesABlankPageToDrawOn)
{
    Play(Question("lost", true, {}, "@/missing.png"));
    OpenTool("drawing_draw");
    Tap(At(leftHalf));
    EXPECT_EQ(ColorAt(Result(), leftHalf), red);
}

TEST_F(DrawingQuestion, StoredFillsComeBackOnlyForTheirPictureAndTheirChild)
{
    // One black pixel makes this picture differ from the page, so an equality check tells which of
    // the two is shown.
    QImage other = TwoHalves();
    other.setPixel(5, 5, black);
    media.Serve("/other.png", Png(other), "image/png");
    Play(Question("page") + "," + Question("other", true, {}, "@/other.png"));
    OpenTool("drawing_colour");
    Tap(At(leftHalf));
    // The signal is emitted by hand, as when the app leaves the foreground, so the fill is stored
    // before the second question opens.
    emit qGuiApp->applicationStateChanged(Qt::ApplicationSuspended);
    Submit();
    Tap("next");
    OpenTool("drawing_colour");
    EXPECT_EQ(Result(), other);

    // The end of the scene stores them too.
    Tap("drawing_colour");
    Tap(At(rightHalf));
    Close();
    ShowDrawingScene();
    Play(Question("other", true, {}, "@/other.png"));
    // The player changes after the fill was stored, so the picture must open unfilled. Setting the
    // id back must make the fill return.
    Session::player->Id_joueur = "noa";
    OpenTool("drawing_colour");
    EXPECT_EQ(Result(), other);
    Session::player->Id_joueur = "lea";
    Tap("drawing_colour");
    EXPECT_TRUE(CanUndo());
    EXPECT_EQ(ColorAt(Result(), rightHalf), red);

    // What was thrown away stays away.
    Tap("drawing_colour");
    Tap("drawing_trash");
    Tap("YesButton");
    WaitUntilGone("TrashConfirmDialog");
    // Called for its effect, not its value: the next tap starts a new visit, which must not find
    // the fill again.
    Result();
    Tap("drawing_colour");
    EXPECT_EQ(Result(), other);
}

TEST_F(DrawingQuestion, TheFillsOfEveryVisitCanBeUndoneAndComeBackOnALaterRun)
{
    Play(Question("page"));
    OpenTool("drawing_colour");
    Tap(At(leftHalf));
    Result();
    Tap("drawing_colour");
    // The fill undone here was made on the visit before, so the undo history must outlast a visit.
    Tap("UndoButton");
    EXPECT_EQ(ColorAt(Result(), leftHalf), white);
    Tap("drawing_colour");
    Tap("RedoButton");

    // By way of the other tool, whose picture is its own copy.
    Tap("drawing_draw");
    Tap("drawing_colour");
    Tap("colour_blue");
    Tap(At(rightHalf));
    Result();
    Close();

    ShowDrawingScene();
    Play(Question("page"));
    OpenTool("drawing_colour");
    EXPECT_TRUE(CanUndo());
    const QImage again = Result();
    EXPECT_EQ(ColorAt(again, leftHalf), red);
    EXPECT_EQ(ColorAt(again, rightHalf), blue);
}
