#include "Journey.h"

#include "accounts/Session.h"
#include "support/LongRun.h"

#include <functional>

namespace {

/// How many requests the journey makes, give or take the pictures that come twice.
constexpr int requestsOfTheJourney = 110;

/// One way for the service to fail: the nth request of the journey is dropped or answered with a 500,
/// once or from then on.
struct Failure {
    int nth;
    int status;
    bool isLasting;
};

void PrintTo(const Failure& failure, std::ostream* out)
{
    *out << "request " << failure.nth << ' '
         << (failure.status == local::Faults::dropRequest ? "dropped" : "500")
         << (failure.isLasting ? " from then on" : " once");
}

class MainJourney : public Journey
{
protected:
    /// Sign-in, the child, the main menu, a place, a class and the farm quiz, played to its end.
    void PlayTheFarm()
    {
        Launch();
        ReachScene("Menu");
        ChooseChild("Léa");
        PlayFromTheMainMenu();
    }

    void PlayFromTheMainMenu()
    {
        GoToPlace("school");
        OpenTiles({"Classe Arc-en-ciel", "Les animaux", "À la ferme"});
        AnswerTheFarm();
        Tap("next");
        See("Ton score : 70 points");
        // The first run of a quiz pays tenfold.
        const auto paid = [&](int coins) { return IsShown("Pièces gagnées : " + QString::number(coins)); };
        EXPECT_TRUE(WaitFor([&] { return paid(70) || paid(7); }));
        m_coinsShown += paid(70) ? 70 : paid(7) ? 7 : 0;
        Tap("next");
        See("70 %");
        WaitUntilGone("loadingBar");
    }

    /// From the farm quiz's intro, its three questions answered right, each explanation seen and handed to
    /// `atExplanation` with its question's index. The last explanation is left on screen.
    void AnswerTheFarm(const std::function<void(int)>& atExplanation = {})
    {
        Tap("quiz_start");
        const QStringList steps[] = {{"a"}, {"b"}, {"b", "a"}};
        for (int index = 0; index < 3; ++index) {
            ChooseAnswers(steps[index]);
            Tap("quiz_submit");
            See("explanation");
            if (atExplanation)
                atExplanation(index);
            if (index < 2)
                Tap("next");
        }
    }

    /// Closes notices, presses back, tries again, signs in or chooses the child where the app asks for it,
    /// until the main menu shows.
    bool BackToTheMainMenu()
    {
        for (int tries = 0; tries < 8; ++tries) {
            WaitForBackgroundWork();
            Step(1);
            if (IsShown("place:school"))
                return true;
            // A notice of the failure covers the button that tries again.
            if (IsShown("ok"))
                Tap("ok");
            else if (IsShown("retry"))
                Tap("retry");
            else if (IsShown("child_play") || IsShown("child_add"))
                ChooseChild("Léa");
            else if (IsShown("account_tab_sign_in"))
                SignIn(TestCloud::adultEmail);
            else
                PressBack();
        }
        return IsShown("place:school");
    }

    int StoredMoney() { return cloud.Read(childPath)["money"].ToInt(-1); }

    int StoredPoints()
    {
        for (const DocumentSnapshot& score : cloud.List("StudentAnswers")) {
            if (score["studentId"] == "lea" && score["gameId"] == "animaux-ferme")
                return score["point"].ToInt(-1);
        }
        return -1;
    }

    /// Léa's answer documents of the farm quiz, by question.
    QMultiMap<QString, DocumentSnapshot> StoredAnswers()
    {
        QMultiMap<QString, DocumentSnapshot> answers;
        for (const DocumentSnapshot& score : cloud.List("StudentAnswers")) {
            if (score["studentId"] != "lea" || score["gameId"] != "animaux-ferme")
                continue;
            for (const DocumentSnapshot& answer : cloud.List("StudentAnswers/" + score.id + "/Answers"))
                answers.insert(answer["questionId"].ToText(), answer);
        }
        return answers;
    }

    int m_coinsShown = 0;
};

class FailingJourney : public MainJourney, public testing::WithParamInterface<Failure>
{
};

TEST_F(MainJourney, TheCasesCoverEveryRequestOfTheJourney)
{
    PrepareToPlay();
    PlayTheFarm();
    EXPECT_LE(cloud.Requests().size(), requestsOfTheJourney) << cloud.Requests().join('\n').toStdString();
}

TEST_P(FailingJourney, EndsInAUsableScreenAndLosesNoCoinOnceTheServiceIsBack)
{
    const Failure failure = GetParam();
    PrepareToPlay();
    const int money = StoredMoney();
    if (failure.isLasting)
        cloud.FailFrom(failure.nth, failure.status);
    else
        cloud.FailRequest(failure.nth, failure.status);

    std::string stoppedAt;
    stopIsExpected = true;
    try {
        PlayTheFarm();
    } catch (const std::runtime_error& stop) {
        stoppedAt = stop.what();
    }
    stopIsExpected = false;
    const qsizetype made = cloud.Requests().size();
    WaitForBackgroundWork();
    Step(3);
    EXPECT_FALSE(IsShown("loadingBar")) << stoppedAt;
    // A write that was tried again and went through is no failure, but what stopped the child is.
    if (!stoppedAt.empty() && made >= failure.nth)
        EXPECT_FALSE(log.Warnings().isEmpty()) << "The failure went unnoticed: " << stoppedAt;

    cloud.Reset();
    ASSERT_TRUE(BackToTheMainMenu()) << stoppedAt;
    if (!stoppedAt.empty() || failure.isLasting) {
        try {
            PlayFromTheMainMenu();
        } catch (const std::runtime_error& stop) {
            ADD_FAILURE() << "The retry stopped: " << stop.what();
        }
    }
    WaitForBackgroundWork();
    EXPECT_TRUE(WaitFor([&] { return StoredPoints() == 7; })) << StoredPoints();
    EXPECT_TRUE(WaitFor([&] { return StoredMoney() == money + m_coinsShown; }))
        << StoredMoney() << " stored, " << money << " + " << m_coinsShown << " shown";
    EXPECT_EQ(Session::player->Money, StoredMoney());
}

TEST_F(MainJourney, TheLastAnswerOfAQuizClosedOfflineArrivesOnceAtTheNextStart)
{
    PrepareToPlay();
    Launch();
    ReachScene("Menu");
    ChooseChild("Léa");
    GoToPlace("school");
    OpenTiles({"Classe Arc-en-ciel", "Les animaux", "À la ferme"});
    Tap("quiz_start");
    for (const QString answer : {"a", "b"}) {
        ChooseAnswers({answer});
        Tap("quiz_submit");
        See("explanation");
        Tap("next");
    }
    // The database stops answering as the last answer is given, and the app is closed.
    ChooseAnswers({"b", "a"});
    cloud.SetDown(true);
    Tap("quiz_submit");
    See("explanation");
    Quit();
    EXPECT_FALSE(StoredAnswers().contains("plumes"));

    cloud.SetDown(false);
    Restart();
    ReachScene("Menu");
    EXPECT_TRUE(WaitFor([&] { return StoredAnswers().contains("plumes"); }));
    WaitForBackgroundWork();
    Step(2);
    const auto answers = StoredAnswers();
    EXPECT_THAT(answers.keys(), testing::ElementsAre("meuh", "plumes", "poussin"));
    EXPECT_EQ(answers.value("plumes")["questionAnswerId"], "a");
    EXPECT_EQ(StoredPoints(), 7);
}

/// How a run of the farm quiz that begins while the database cannot be reached goes on.
struct Outage {
    const char* name;
    bool madeElsewhere; ///< Meanwhile another device makes Léa's record of the quiz, with her first answer.
    bool
        backWhileOpen; ///< The database comes back after the first answer, and the quiz is played to its end.
    bool isAfterFirstAnswer = false; ///< It stops answering only once the first answer has arrived.
};

void PrintTo(const Outage& outage, std::ostream* out)
{
    *out << outage.name;
}

class BegunOffline : public MainJourney, public testing::WithParamInterface<Outage>
{
};

TEST_P(BegunOffline, TheRunIsWhatTheLobbyShowedAndArrivesOnce)
{
    const Outage outage = GetParam();
    PrepareToPlay();
    const int money = StoredMoney();
    Launch();
    ReachScene("Menu");
    ChooseChild("Léa");
    GoToPlace("school");
    OpenTiles({"Classe Arc-en-ciel", "Les animaux", "À la ferme"});
    cloud.SetDown(!outage.isAfterFirstAnswer);
    if (outage.madeElsewhere) {
        cloud.Put("StudentAnswers/elsewhere",
                  {{"gameId", "animaux-ferme"}, {"studentId", "lea"}, {"point", 2}});
        cloud.Put("StudentAnswers/elsewhere/Answers/meuh",
                  {{"questionId", "meuh"}, {"questionAnswerId", "b"}});
    }
    AnswerTheFarm([&](int index) {
        if (outage.isAfterFirstAnswer && index == 0) {
            EXPECT_TRUE(WaitFor([&] { return StoredAnswers().size() == 1; }));
            cloud.SetDown(true);
        }
        if (outage.backWhileOpen)
            cloud.SetDown(false);
    });
    // The lobby showed no record: a first run's badge.
    See("50 pts");
    if (!outage.madeElsewhere && !outage.backWhileOpen)
        Shots("quiz-begun-offline-badge");
    if (outage.backWhileOpen) {
        Tap("next");
        See("Pièces gagnées : 70");
        Tap("next");
    } else {
        Quit();
        EXPECT_THAT(StoredAnswers(),
                    testing::SizeIs(outage.madeElsewhere || outage.isAfterFirstAnswer ? 1 : 0));
        cloud.SetDown(false);
        Restart();
        ReachScene("Menu");
        ChooseChild("Léa");
        GoToPlace("school");
        OpenTiles({"Classe Arc-en-ciel", "Les animaux"});
    }
    See("70 %");
    WaitForBackgroundWork();
    Shot("quiz-begun-offline-lobby-" + QString(outage.name));

    QStringList records;
    for (const DocumentSnapshot& score : cloud.List("StudentAnswers")) {
        if (score["studentId"] == "lea" && score["gameId"] == "animaux-ferme")
            records << score.id;
    }
    ASSERT_EQ(records.size(), 1);
    if (outage.madeElsewhere)
        EXPECT_EQ(records[0], "elsewhere");
    EXPECT_EQ(StoredPoints(), 7);
    const auto answers = StoredAnswers();
    EXPECT_THAT(answers.keys(), testing::ElementsAre("meuh", "plumes", "poussin"));
    EXPECT_EQ(answers.value("meuh")["questionAnswerId"], "a");
    EXPECT_EQ(StoredMoney(), money + 70);
}

INSTANTIATE_TEST_SUITE_P(Outages, BegunOffline,
                         testing::Values(Outage{"closed", false, false}, Outage{"madeElsewhere", true, false},
                                         Outage{"backWhileOpen", false, true},
                                         Outage{"afterFirstAnswer", false, false, true}),
                         [](const auto& outage) { return std::string(outage.param.name); });

/// Every request of the journey, each in the four ways, in a long run; otherwise a few from each of its
/// phases (signing in, the child, the places, the class, the quiz and its end), each kind of failure twice.
std::vector<Failure> Failures()
{
    constexpr int drop = local::Faults::dropRequest;
    const Failure kinds[] = {{0, 500, false}, {0, drop, false}, {0, 500, true}, {0, drop, true}};
    std::vector<Failure> failures;
    if (!LongRun()) {
        for (const int nth : {1, 4, 13, 17, 30, 57, 64, 70}) {
            const Failure& kind = kinds[failures.size() % std::size(kinds)];
            failures.push_back({nth, kind.status, kind.isLasting});
        }
        return failures;
    }
    for (int nth = 1; nth <= requestsOfTheJourney; ++nth) {
        for (const Failure& kind : kinds)
            failures.push_back({nth, kind.status, kind.isLasting});
    }
    return failures;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(EveryRequest, FailingJourney, testing::ValuesIn(Failures()));
