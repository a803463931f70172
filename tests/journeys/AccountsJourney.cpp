/*
 * Walks through an adult's account from sign-up to deletion, and through a child's limited playing
 * time. The journeys drive the real screens, then compare them with the cloud's documents, the
 * outbox, the log and the files on the device. Restarts in between show what was really stored,
 * and the clock is moved by hand so that time can run out within a test.
 */
#include "Journey.h"

#include "accounts/gate/ParentalGate.h"
#include "platform/Files.h"
#include "platform/Reachability.h"

namespace {

TEST_F(Journey, ANewAdultSignsUpAddsChildrenAndIsKnownAfterARestart)
{
    Launch();
    ReachScene("Menu");
    See("Language");
    Shots("accounts-language");
    Tap("English");
    Tap("next");
    WaitUntilGone("next");
    Shots("accounts-sign-up");
    SignUp("dana@example.org");
    See("account_mail_in_outbox");
    Shots("accounts-no-child");
    // Exactly one mail may have left. Its French text is looked for in Base64: 28 bytes become 40
    // characters ending in "==", so it matches where the text was encoded as a piece of its own.
    EXPECT_THAT(cloud.Outbox(), testing::ElementsAre(testing::Truly([](const QByteArray& mail) {
                    return mail.contains("dana@example.org") &&
                           mail.contains(QByteArray("Confirmation d'inscription !").toBase64());
                })));

    AddChild("Noa");
    AddChild("Élie");
    Tap("child_add");
    See("child_create");
    Shots("accounts-new-child");
    // The form was opened for its picture alone, and leaving it by Back must create no third
    // child.
    PressBack();
    ChooseChild("Noa");
    EXPECT_EQ(Session::player->Firstname, "Noa");
    // Work begun by choosing Noa has to end before the restart, or the checks on the reloaded
    // children could miss it.
    WaitForBackgroundWork();

    Restart();
    Tap("Noa");
    WaitUntilGone("Title");
    Shots("accounts-children");
    // The avatar was drawn at the creation, and pictured at the first choice.
    for (const auto& child : Session::parent->childs) {
        EXPECT_FALSE(child->infoPlayer.character.selectedElements.isEmpty());
        // Noa, who was chosen, must have a picture, and Élie, who was not, must have none.
        EXPECT_EQ(child->infoPlayer.profile_picture.isEmpty(), child->Firstname != "Noa");
    }

    // The password was typed at sign-up and the session survived a restart, yet its plain text may
    // appear neither in the log nor in a file on the device.
    const QByteArray password = TestCloud::adultPassword;
    EXPECT_FALSE(log.Has(password));
    for (QDirIterator files(folder.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString path = files.next();
        EXPECT_FALSE(Files::Read(path).value_or({}).contains(password)) << path.toStdString();
    }
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Journey, AnAdultSignsOutAndInAndDeletesTheAccount)
{
    StartPlaying();
    Tap("menu_adults");
    See("lock_open");
    Shots("gate-adult-lock");
    Unlock();
    WaitUntilGone("lock_open");
    See("account_sign_out");
    Shots("accounts-adult-area");
    Tap("account_sign_out");
    WaitUntilGone("Lock");
    Shots("accounts-title");

    Restart();
    SignIn(TestCloud::adultEmail);
    Tap("adult_area");
    Unlock();
    Tap("account_delete");
    See("account_delete_confirm");
    Shots("accounts-delete");
    Tap("account_delete_confirm");
    See("account_deletion_feedback_good");
    Tap("ok");
    WaitUntilGone("ok");
    // Right after the deletion the child's document is still in the cloud, while the adult's
    // sign-in below is already refused.
    EXPECT_TRUE(cloud.Read(childPath).exists);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());

    Tap("account_start");
    SignIn(TestCloud::adultEmail);
    See("account_wrong_credentials");
    Shots("accounts-sign-in");
}

TEST_F(Journey, TimeRunsOutTheAdultGrantsMoreAndTheNextDayStartsAfresh)
{
    // Starting at nine keeps the minutes skipped below within one day, so the new day comes when
    // the test asks for it.
    Clock::Get().SetNow(QDateTime(QDate::currentDate(), {9, 0}));
    // A last login of today keeps the 120 seconds left; on another day the child would start again
    // from the full 1800.
    StartPlaying({{"lastLoginDate", Clock::Get().Now()}, {"timerMaxValue", 1800}, {"remainingTime", 120}});
    // The saving runs in the background, so the cloud is read once that work is done.
    const auto storedTime = [&] {
        WaitForBackgroundWork();
        return cloud.Read(childPath)["remainingTime"].ToDouble();
    };
    // The network's notice lies wholly on screen, above the gate's card and clear of it, at every shape.
    const auto expectNoticeClear = [&](const QString& shot) {
        // Items give their bounds in their own coordinates; scene coordinates make the notice and
        // the card comparable.
        const auto rectOf = [](const QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); };
        for (const QSize screen : {squareScreen, standardScreen, wideScreen}) {
            Resize(screen);
            Step(0.5);
            const QQuickItem* notice = See("networkMissing");
            const QQuickItem* card = See("dialogCard");
            EXPECT_TRUE(DrawnAbove(notice, card));
            EXPECT_FALSE(rectOf(notice).intersects(rectOf(card)))
                << shot.toStdString() << " at " << screen.width() << "x" << screen.height() << ": "
                << QDebug::toString(QList{rectOf(notice), rectOf(card)}).toStdString();
            EXPECT_TRUE(QRectF(QPointF(), QSizeF(screen)).contains(rectOf(notice)));
        }
        Resize(standardScreen);
        Shots(shot);
    };

    // After 100 of the 120 seconds the lock must still be away; the next 20 bring it.
    Skip(100);
    EXPECT_FALSE(IsShown("timeOutPanel"));
    Skip(20);
    // The network's absence is told over the lock too, clear of its sleeping face.
    Reachability::Get().SetReachable(false);
    EXPECT_TRUE(DrawnAbove(See("network_missing"), See("timeOutPanel")));
    expectNoticeClear("gate-network-missing");
    Reachability::Get().SetReachable(true);
    WaitUntilGone("network_missing");
    Unlock("a guess");
    See("lock_wrong_password");
    Shots("gate-lock");
    // Back after a wrong password must grant nothing: no extension is offered and the stored time
    // stays at 0.
    PressBack();
    EXPECT_FALSE(IsShown("timeExtendButton"));
    EXPECT_EQ(storedTime(), 0);

    Unlock();
    See("Ajouter 15 minutes");
    Step(0.3);
    Shots("gate-extension");
    Reachability::Get().SetReachable(false);
    expectNoticeClear("gate-extension-network-missing");
    Reachability::Get().SetReachable(true);
    WaitUntilGone("network_missing");
    Tap("timeExtendButton");
    EXPECT_FALSE(IsShown("timeOutPanel"));
    // The fifteen minutes granted are 900 seconds, counted from zero and already saved.
    EXPECT_EQ(storedTime(), 900);

    Skip(300);
    Restart();
    ChooseChild("Léa");
    // 300 of the 900 seconds were played before the restart, which leaves 600; the margin of 5
    // allows for time that passes while the screens change.
    EXPECT_NEAR(Get<ParentalGate>()->Countdown(), 600, 5);

    Tap("menu_players");
    // The day changes while the list of players is open, so choosing the child again, without a
    // restart, has to bring back the full 1800 seconds.
    Clock::Get().SetNow(Clock::Get().Now().addDays(1));
    ChooseChild("Léa");
    EXPECT_NEAR(Get<ParentalGate>()->Countdown(), 1800, 5);
    See("countdown");
    Shots("gate-time-left");
}

} // namespace
