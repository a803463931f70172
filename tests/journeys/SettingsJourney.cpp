/*
 * Plays visits to the settings through taps, typing and drags, as an adult and as a child, then
 * checks what the screen, the session, the log and the cloud hold. The adult's tests pass the lock
 * first, while the child's go straight to the profile or to a place on the menu. Writes may still
 * be under way when a tap returns, so the stored child is read through a helper that waits for
 * them. The account test also restarts the app, so that what it checks last cannot be left over in
 * memory.
 */
#include "Journey.h"

#include "accounts/Session.h"
#include "accounts/adult/Contact.h"
#include "accounts/gate/ParentalGate.h"
#include "accounts/picture/ImageEditor.h"
#include "accounts/settings/SettingsPanel.h"
#include "audio/AudioManager.h"
#include "foundation/ImageUtility.h"
#include "localisation/LanguageManager.h"
#include "support/Controls.h"
#include "support/DemoArt.h"
#include "support/TestDevice.h"

#include <QImageReader>
#include <QPainter>

class SettingsJourney : public Journey
{
protected:
    void EnterAdultArea()
    {
        StartPlaying();
        Tap("menu_adults");
        Unlock();
    }

    // Waits for `page` to be gone, so that the next tap cannot land on a page that is still
    // closing.
    void Leave(const QString& page)
    {
        Tap("back");
        WaitUntilGone(page);
    }

    void Acknowledge(const QString& message)
    {
        See(message);
        Tap("ok");
        WaitUntilGone("successPanel");
    }

    // Reads the document afresh at each call, once background work is done. Keep no snapshot
    // across a step that writes, as it would show the older state.
    DocumentSnapshot StoredChild()
    {
        WaitForBackgroundWork();
        return cloud.Read(childPath);
    }
};

TEST_F(SettingsJourney, AnAdultChangesTheAccountAndSignsInWithIt)
{
    EnterAdultArea();
    See("adult_account");
    Shots("adult-area");
    Tap("adult_account");
    Type("email", "new@example.org");
    Tap("account_change_email");
    Acknowledge("account_email_changed");
    WaitForBackgroundWork();
    Type("account_new_password", "another-secret");
    Tap("account_change_password");
    Acknowledge("account_password_changed");
    Tap("account_teacher");
    const auto* music = See("volume_music");
    // From the slider's middle to its left edge, at 0 of its width and half its height: the volume
    // becomes 0, which is read back after the restart.
    Drag(PointOf(music), PointOf(music, {0, 0.5}));
    Tap("English");
    EXPECT_EQ(LanguageManager::Get().GetText("contact_send"), "Send");
    Shots("adult-account");
    Leave("accountUpdaterPanel");

    Tap("adult_contact");
    // With a limit of 5, "Bravo et merci" must be cut to its first five characters, "Bravo".
    Get<Contact>()->maxChar = 5;
    Type("contact_message", "Bravo et merci");
    EXPECT_EQ(See("contact_message")->property("text").toString(), "Bravo");
    Shots("adult-contact");
    Tap("contact_send");
    Acknowledge("contact_in_outbox");
    EXPECT_EQ(cloud.Outbox().size(), 1);
    EXPECT_EQ(Session::player->Email, "new@example.org");
    // The new password was typed and sent above, and must not have reached the log.
    EXPECT_FALSE(log.Has("another-secret"));
    WaitForBackgroundWork();

    Restart();
    ReachScene("Menu");
    ChooseChild("Léa");
    EXPECT_EQ(Get<AudioManager>()->MusicVolume(), 0);
    EXPECT_EQ(Session::auth->pwd, "another-secret");
    // Waited for rather than read at once, since the adult's record may arrive after the child is
    // chosen.
    EXPECT_TRUE(WaitFor([] { return Session::parent->type == "teacher"; }));
}

TEST_F(SettingsJourney, AnAdultLimitsEditsAndDeletesAChild)
{
    EnterAdultArea();
    Tap("adult_screen_time");
    // A tap at 99% of the control's width and half its height picks the 3 * 3600 = 10800 seconds
    // that are checked below.
    Tap(PointOf(See("limit_daily"), {0.99, 0.5}));
    Shots("adult-screen-time");
    Tap("form_save");
    // Saving is not the last step: a second button has to be tapped before the page can be left.
    See("limit_apply");
    Shots("adult-screen-time-apply");
    Tap("limit_apply");
    WaitUntilGone("limit_apply");
    Leave("timerSettingsPanel");

    Tap("adult_children");
    Tap("child_edit");
    Type("first_name", "Lila");
    Tap("born_by_night");
    Shots("adult-child-form");
    Tap("form_save");
    WaitUntilGone("updatePlayerPanel");
    Shots("adult-children");
    EXPECT_EQ(StoredChild()["firstName"], "Lila");
    // Birth by night is kept in the birthday's time, as 18 h local. Without the conversion, the
    // hour would depend on the time zone in which the value comes back.
    EXPECT_EQ(StoredChild()["birthday"].ToDateTime().toLocalTime().time().hour(), 18);
    EXPECT_EQ(PGChildData::FromDocument(StoredChild()).value().timerMaxValue, 3 * 3600);
    EXPECT_EQ(Get<ParentalGate>()->Countdown(), 3 * 3600);

    Tap("child_delete");
    Tap("child_delete_confirm");
    WaitUntilGone("playerEditorPanel");
    See("child_add");
    EXPECT_FALSE(StoredChild().exists);

    Tap("adult_area");
    // Coming back to the adult's area asks for the lock again, although it was opened at the start
    // of the test.
    Unlock();
    Tap("account_sign_out");
    WaitUntilGone("Lock");
    Restart();
    ReachScene("Menu");
    Tap("reset_title");
    Type("email", TestCloud::adultEmail);
    Shots("accounts-password-reset");
    Tap("reset_send");
    See("reset_failed"); // The local services send no mail.
    Shots("accounts-password-reset-failed");
    // A failed request must leave the button usable, so that the adult can try again.
    EXPECT_TRUE(See("reset_send")->isEnabled());
}

TEST_F(SettingsJourney, AChildTakesAPhotoAndChoosesAnOrganisation)
{
    TestDevice device;
    // A garden on the left; on the right, a blue sky with a sun and a butterfly, which leave its left edge
    // plain.
    QImage scene(400, 200, QImage::Format_RGB32);
    QPainter painter(&scene);
    painter.drawImage(0, 0, DemoArt("garden", {200, 200}));
    painter.fillRect(200, 0, 200, 200, QColor(10, 130, 250));
    // The icons span x = 320 to 386, so the sky stays plain from 200 to 320, the part that the
    // colour checks rely on.
    for (const auto& [name, place] : {std::pair("sun-with-face", QRect(320, 8, 60, 60)),
                                      std::pair("butterfly", QRect(334, 82, 52, 52))}) {
        QImageReader icon(QString(":/img/icons/%1.svg").arg(name));
        icon.setScaledSize(place.size());
        painter.drawImage(place.topLeft(), icon.read());
    }
    // Painting ends before the picture is handed to the camera.
    painter.end();
    device.ShowToCamera(scene);
    StartPlaying();
    Tap("menu_profile");
    Tap("profile_photo");
    Tap("Caméra");
    Tap("camera_shoot");
    Tap("camera_keep");
    WaitUntilGone("Profile");
    const QPoint centre = PointOf(See("photoFrame"));
    Pinch(centre, 100, 200);
    EXPECT_GT(Get<ImageEditor>()->Area().height(), 600);
    // A drag of 600 to the left, after the pinch has enlarged the picture, brings its right half,
    // the sky, under the frame.
    Drag(centre + QPoint(300, 0), centre - QPoint(300, 0));
    Shots("child-photo");
    Tap("photo_keep");
    WaitUntilGone("panelEdit");
    Shots("child-profile");
    const Child child = Child::FromDocument(StoredChild());
    const QImage picture =
        ImageUtility::BytesStringToTexture2D(child.infoPlayer.profile_picture).value_or({});
    EXPECT_FALSE(child.Default_PI);
    // The sky is (10, 130, 250), so the limits of 30 for red and 220 for blue leave room for small
    // changes from scaling and encoding.
    EXPECT_LT(picture.pixelColor(8, 128).red(), 30) << "only the blue half lay under the frame";
    // This check also catches a picture that could not be decoded: its invalid colour has red 0,
    // which passes above, but blue 0 as well.
    EXPECT_GT(picture.pixelColor(8, 128).blue(), 220);
    Leave("Profile");

    GoToPlace("youthMovement");
    Type("settings_phone", "0033 6 39 98 12 34");
    Type("email", "other@example.org");
    Shots("child-first-time");
    Tap("settings_next");
    Type("settings_search", "Nowhere");
    Shots("child-organisations-none");
    // Capitals must still find "Gan Shalom": the search ignores case.
    Type("settings_search", "GAN");
    ExpectChildSizedControls(See("ganSelectionPanel"), "the organisations");
    Shots("child-organisations");
    Tap("Gan Shalom");
    See("settingsPanel");
    Shots("child-settings");
    // The address typed above differs from the stored one, so going back asks for the lock.
    // Cancelling it drops only the address; the organisation and the phone are kept.
    Tap("back");
    See("emailLock");
    Shots("child-settings-email-lock");
    Tap("cancel");
    WaitUntilGone("emailLock");
    Leave("settingsPanel");
    EXPECT_EQ(StoredChild()["gan"], "Gan Shalom");
    // The leading 00 becomes +, and the digits after the 6 are joined in pairs by dots.
    EXPECT_EQ(StoredChild()["phone"], "+33 6.39.98.12.34");
    EXPECT_EQ(StoredChild()["email"], TestCloud::adultEmail);
}

TEST_F(SettingsJourney, AFailedListAsksNothingAndOnlyTheAdultsPasswordGivesTheChildAway)
{
    StartPlaying();
    GoToPlace("school");
    WaitForBackgroundWork();
    auto* settings = Get<SettingsPanel>();
    // The cloud goes down only once earlier work has finished, so the failure falls on the loading
    // of the organisations.
    cloud.SetDown(true);
    settings->Open(true);
    ASSERT_TRUE(WaitFor([&] { return log.Has("Could not load the organisations"); }));
    EXPECT_FALSE(IsShown("settings_next") || settings->inputBlocker->isVisible());

    cloud.SetDown(false);
    settings->Open(false);
    Type("email", "other@example.org");
    Tap("back");
    See("emailLock");
    // The first tap brings up the password field; the same button then submits what is typed.
    Tap("settings_email_move_confirm");
    Type("password", "a child's guess");
    Tap("settings_email_move_confirm");
    See("lock_wrong_password");
    Shots("child-settings-email-refused");
    EXPECT_EQ(StoredChild()["email"], TestCloud::adultEmail);
    Type("password", TestCloud::adultPassword);
    Tap("settings_email_move_confirm");
    WaitUntilGone("settingsPanel");
    EXPECT_EQ(StoredChild()["email"], "other@example.org");
}

TEST_F(SettingsJourney, TheBlockerGoesWithTheRequestThatWasStoppedOnItsWayAndTheSettingsOpenAgain)
{
    StartPlaying();
    GoToPlace("school");
    WaitForBackgroundWork();
    auto* settings = Get<SettingsPanel>();
    QQuickItem* screen = settings->inputBlocker->parentItem();
    // The delay keeps the request under way while the blocker is checked and the screen is hidden.
    cloud.SetLatency(2000);
    settings->Open(false);
    ASSERT_TRUE(settings->inputBlocker->isVisible());

    screen->setVisible(false);
    // A step must run while the screen is hidden, so that the app meets that state before it is
    // shown again.
    Step();
    screen->setVisible(true);
    EXPECT_FALSE(settings->inputBlocker->isVisible());
    EXPECT_FALSE(settings->IsOpen());

    // And the settings open again, in the same scene.
    cloud.SetLatency(0);
    settings->Open(false);
    See("settingsPanel");
}

TEST_F(SettingsJourney, TheAccountTypeIsNotWrittenWithoutTheAdultsRecord)
{
    EnterAdultArea();
    // With no id there is no record to write to, so the tap must change neither the session's type
    // nor the button.
    Session::parent->id_parent.clear();
    Tap("adult_account");
    Tap("account_teacher");
    WaitForBackgroundWork();
    EXPECT_EQ(Session::parent->type, "parent");
    EXPECT_FALSE(See("account_teacher")->property("checked").toBool());
    EXPECT_TRUE(log.Has("The adult's record is not loaded"));
}
