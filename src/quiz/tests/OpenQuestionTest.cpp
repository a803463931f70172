/*
 * Plays open questions, where the child writes, records or attaches files, and checks the verdict
 * against the stored answer and the uploads. Questions come in two kinds: one corrected by
 * comparing text, which ends right or wrong, and one left to a teacher, which ends in
 * Verdict::Wait. Test doubles for the device, the microphone and the cloud supply files, sound,
 * delays and failures.
 */
#include "audio/Sounds.h"
#include "quiz/questions/open/QuestionOpenHandler.h"
#include "quiz/tests/QuizTest.h"
#include "support/TestDevice.h"

using testing::IsEmpty;
using testing::SizeIs;

namespace {

/// Hears a tenth of a second, however long it records.
class ShortMicrophone : public Microphone
{
    struct Heard : Recording {
        QString DeviceName() const override { return "Short"; }
        // At 44100 samples a second, 4410 of them make the tenth of a second.
        QList<float> Samples() override { return QList<float>(4410, 0.5F); }
    };

    Result<std::unique_ptr<Recording>> Start(int) override { return std::make_unique<Heard>(); }
};

class OpenQuestion : public QuizTest
{
protected:
    OpenQuestion() { ShowScene({{"open", "OpenQuestion"}}); }

    // The right text is "chat", and the id keeps the questions of one quiz apart.
    static QString Automatic(const QString& id = "cat")
    {
        return R"({"id_question": ")" + id +
               R"(", "type": "open", "answer": {"answerText": "chat", "autoCorrect": true}})";
    }

    /// One that a teacher corrects, with 10 s on the clock, and another after it.
    void PlayForTheTeacher()
    {
        Play(R"({"id_question": "tell", "type": "open", "time": 10, "answer": {}},)" + Automatic());
        ShowAnswers();
        Settle();
    }

    void Attach(const QString& name)
    {
        device.PutFile(name, name.toUtf8());
        Tap("open_file");
        Tap(name);
        // Picking a file takes effect later, so a submit before the handler lists the name could
        // miss it.
        Until([&] { return Handler()->FileNames().contains(name); });
    }

    QuestionOpenHandler* Handler() const { return Get<QuestionOpenHandler>(); }
    static bool IsMusicMuted() { return Sounds::Get().MusicMixer()->Volume() == AudioMixer::silentVolume; }

    TestDevice device;
};

} // namespace

TEST(AttachmentKinds, GoByTheExactExtension)
{
    using Kind = Attachments::Kind;
    // The extension starts after the last dot, so "a.b.wav" is a sound. Capitals, a mere beginning
    // such as "mp", an empty extension and one with more text behind it have no kind.
    const std::pair<const char*, std::optional<Kind>> cases[] = {
        {"a.mp3", Kind{Attachments::Audio, "audio/mpeg"}},
        {"a.b.wav", Kind{Attachments::Audio, "audio/wav"}},
        {"a.jpg", Kind{Attachments::Image, "image/jpg"}},
        {"a.mp4", Kind{Attachments::Video, "video"}},
        {"a.doc", Kind{Attachments::Doc, "doc"}},
        {"a.docx", Kind{Attachments::Docx, "docx"}},
        {"a.JPG", {}},
        {"a.mp", {}},
        {"a.", {}},
        {"a.mp3/wav", {}},
    };
    for (const auto& [path, kind] : cases)
        EXPECT_EQ(Attachments::KindOf(path), kind) << path;
}

TEST_F(OpenQuestion, TheTextMustMatchExactlyAndNothingCarriesOver)
{
    Play(QStringList{Automatic("a"), Automatic("b"), Automatic("c")}.join(','));
    // One text for each of the three questions: a capital or a trailing space makes it wrong.
    for (const QString typed : {"Chat", "chat ", "chat"}) {
        ShowAnswers();
        EXPECT_EQ(See("open_write_here")->property("text"), "");
        EXPECT_FALSE(IsShown("open_voice"));
        Type("open_write_here", typed);
        // Return must add no line here, or the last "chat" would not match either.
        PressKey(Qt::Key_Return);
        Tap("quiz_submit");
        See(typed == "chat" ? "quiz_right" : "quiz_wrong");
        EXPECT_FALSE(IsShown("Envoie terminé !"));
        EXPECT_EQ(AwaitVerdict(), typed == "chat" ? Verdict::True : Verdict::False);
        Tap("next");
    }
    // An answer of text alone stores no empty fields for sound, files or media.
    EXPECT_THAT(Answers().value(0).fields.keys(),
                testing::UnorderedElementsAre("questionId", "createdAt", "textAnswer"));
}

TEST_F(OpenQuestion, ALongTextIsShownInPages)
{
    PlayForTheTeacher();
    Type("open_write_here", "Début");
    // Here Return does add lines: twelve of them after the word make 13, more than one page holds.
    for (int line = 0; line < 12; ++line)
        PressKey(Qt::Key_Return);
    See("2/2");
    EXPECT_FALSE(See("open_next_page")->isEnabled());
    Tap("open_previous_page");
    See("1/2");
    EXPECT_FALSE(See("open_previous_page")->isEnabled());
    Tap("open_next_page");
    See("2/2");
}

TEST_F(OpenQuestion, WhicheverRequestFailsTheChildIsToldAndSubmitsAgain)
{
    PlayForTheTeacher();
    Type("open_write_here", "Voilà");
    Attach("story.txt");
    Attach("film.avi");

    // Two uploads, the search for an earlier answer, then the write. A file that is in the bucket is not sent
    // again, since a deployment's bucket refuses to replace one.
    cloud.Reset();
    int round = 0;
    // Round 1 fails the first upload. Round 2 sends that file and fails the other. Round 3 sends
    // the other, then fails the search. Round 4 has nothing to upload, so its second request is
    // the write. The notice that sending is done therefore shows in round 3 alone.
    for (const int request : {1, 2, 2, 2}) {
        SCOPED_TRACE(++round);
        QStringList notices;
        const auto watching = QObject::connect(Handler(), &QuestionOpenHandler::noticeChanged, [&] {
            notices << Handler()->property("noticeText").toString();
        });
        cloud.FailRequest(request, 403);
        Tap("quiz_submit");
        See("open_not_sent");
        QObject::disconnect(watching);
        EXPECT_EQ(notices.contains("Envoie terminé !"), round == 3);
        EXPECT_THAT(Answers(), IsEmpty());
    }

    EXPECT_EQ(Submit(), Verdict::Wait);
    const DocumentSnapshot answer = Answers().value(0);
    EXPECT_EQ(answer["textAnswer"], "Voilà");
    EXPECT_EQ(cloud.ReadFile("Text/" + answer["textFile"]["id"].ToText() + "/txt"), "story.txt");
    EXPECT_EQ(cloud.ReadFile("Videos/" + answer["media"][0]["id"].ToText() + "/video"), "film.avi");
    EXPECT_THAT(cloud.UploadedFiles(), SizeIs(2));
    // Each file is sent twice: once in the round that failed it and once in the next. More would
    // mean that a stored file was sent again.
    EXPECT_THAT(cloud.Requests().filter("film.avi"), SizeIs(2));
    EXPECT_THAT(cloud.Requests().filter("story.txt"), SizeIs(2));
    // The bucket takes in each folder only its kind.
    const auto typeOf = [&](const QString& path) {
        return cloud.services().bucket().Read(path)->contentType;
    };
    EXPECT_EQ(typeOf("Text/" + answer["textFile"]["id"].ToText() + "/txt"), "text/plain");
    // The type follows the folder and not the extension, as the file is an .avi.
    EXPECT_EQ(typeOf("Videos/" + answer["media"][0]["id"].ToText() + "/video"), "video/mp4");
}

TEST_F(OpenQuestion, ASlowSubmissionIgnoresASecondTapAndTheCountdown)
{
    PlayForTheTeacher();
    Attach("story.txt");
    cloud.Reset();
    cloud.SetLatency(200);
    // The position is kept so that the second tap hits the same spot whatever the button has
    // become.
    const QPoint submit = PointOf(See("quiz_submit"));
    Tap(submit);
    Tap(submit);
    // Longer than the 10 s of the question: a countdown still running would end it with the answer
    // on its way.
    Skip(15);
    EXPECT_TRUE(Handler()->AcceptsInput());
    EXPECT_EQ(AwaitVerdict(), Verdict::Wait);
    EXPECT_THAT(cloud.Requests().filter("story.txt"), SizeIs(1));
    EXPECT_THAT(Answers(), SizeIs(1));
}

TEST_F(OpenQuestion, AnAnswerThatLandsAfterTheQuizWasLeftSkipsNoQuestion)
{
    PlayForTheTeacher();
    // Slow enough for the child to leave and start another quiz before the answer to "tell" is
    // stored.
    cloud.SetLatency(300);
    Tap("quiz_submit");
    QMetaObject::invokeMethod(controller->Item(), "leave");
    Open(Automatic());
    Step();
    QMetaObject::invokeMethod(hub->introState, "StartQuiz");
    Step(0.1);
    Handler()->DisplayAnswer();
    Step(0.1);

    ASSERT_TRUE(Handler()->AcceptsInput());
    EXPECT_EQ(Answers().value(0)["questionId"], "tell");
    // Checked before and after the old answer is read back: its late arrival must not end the
    // input of the question now on screen.
    EXPECT_TRUE(Handler()->AcceptsInput());
}

TEST_F(OpenQuestion, ARecordingKeepsEverySecondBegunAndEndsAtThirty)
{
    platform->Provide<Microphone>(std::make_shared<ShortMicrophone>());
    PlayForTheTeacher();
    const AudioSource* preview = Handler()->audioPreview->audioSource;

    Tap("open_voice");
    Tap("open_record_start");
    Step(4.3);
    EXPECT_TRUE(IsMusicMuted());
    EXPECT_TRUE(IsShown("5 s"));
    Tap("open_record_stop");
    // 4.3 s of recording count as 5. The microphone gave a tenth of a second, so the preview's
    // length follows the clock and not the samples.
    EXPECT_EQ(preview->Length(), 5);
    EXPECT_TRUE(preview->IsPlaying());

    Tap("open_voice");
    Tap("open_record_start");
    // Just past the limit: the recording ends by itself, and its stop button goes without a tap.
    Step(30.1);
    EXPECT_FALSE(IsShown("open_record_stop"));
    EXPECT_EQ(preview->Length(), 30);

    // Over 34 s were spent recording on a question of 10 s, so the answer gets through only if
    // that time is not counted.
    EXPECT_EQ(Submit(), Verdict::Wait) << "the countdown stood still";
    EXPECT_FALSE(IsMusicMuted());
    const QByteArray stored =
        cloud.ReadFile("Audio/" + Answers().value(0)["audioFile"]["id"].ToText() + "/audio");
    // 30 s of 44100 samples at 4 bytes each, one channel.
    EXPECT_EQ(stored.size(), 30 * 44100 * 4);
    // The microphone's 0.5 as a 32-bit float, lowest byte first.
    EXPECT_EQ(stored.left(4).toHex(), "0000003f");
}

TEST_F(OpenQuestion, WithoutAMicrophoneTheMusicAndTheCountdownGoOn)
{
    // No microphone is provided in this test, so starting a recording fails.
    PlayForTheTeacher();
    Tap("open_voice");
    Tap("open_record_start");
    See("open_no_microphone");
    EXPECT_FALSE(IsMusicMuted());

    Skip(10);
    // The time-out gives the same verdict as a submitted answer, but stores nothing.
    EXPECT_EQ(AwaitVerdict(), Verdict::Wait);
    EXPECT_FALSE(IsShown("open_record_start"));
    EXPECT_THAT(Answers(), IsEmpty());
}
