/*
 * Runs saving, alerts, the camera and the file dialogs against a test device whose permissions,
 * files and camera picture each test sets. A call that opens a dialog returns a task at once; the
 * test then taps as a user would, and `Await` gives the outcome. Saved files are checked in the
 * device's album.
 */
#include "platform/native/DeviceDialogs.h"
#include "support/DemoArt.h"
#include "support/TestDevice.h"
#include "support/UiTest.h"
#include "ui/widgets/GallerySaver.h"

using testing::ElementsAre;

class Device : public UiTest
{
protected:
    // Runs after the members below are made, so the test device is already in place when the views
    // load.
    Device() { LoadQml("Backdrop { InputManager {} SavedNotice {} DeviceDialogsView {} }"); }

    TestDevice device;
    DeviceDialogs& dialogs = DeviceDialogs::Get();
    QImage picture = DemoArt("jigsaw_sea", {320, 240});
};

TEST_F(Device, AnyNameIsSavedInsideTheAlbumAndReplacesNothing)
{
    // Path parts and characters unfit for a file name are dropped. The two empty names and `..`
    // leave nothing to use, so all three get the default name, and a number keeps the later ones
    // from replacing the first.
    for (const QString name : {"../../escape", "Cours : 1/2", "", "", ".."})
        EXPECT_TRUE(Await(Gallery::Get().Save(picture, name))) << name.toStdString();

    EXPECT_THAT(device.Album().entryList(),
                ElementsAre("Cours 1 2.png", "Pavira (2).png", "Pavira (3).png", "Pavira.png", "escape.png"));
    EXPECT_EQ(QImage(device.Album().filePath("escape.png")), picture);
}

TEST_F(Device, OnlyASaveThatSucceededIsAnnounced)
{
    // Not yet determined, so that the save has to ask, and the answer on the next line refuses it.
    device.permissions->Set(Permission::writeStorage, AccessStatus::NotDetermined);
    device.permissions->answer = AccessStatus::Denied;
    Get<GallerySaver>()->Save(picture, "refused");
    See("gallery_not_saved");
    EXPECT_TRUE(log.Has("Gallery access status: Denied"));

    device.permissions->Set(Permission::writeStorage, AccessStatus::Authorized);
    Get<GallerySaver>()->Save(picture, "kept");
    See("gallery_saved");
    Shot("gallery-saved");
    Step(2);
    EXPECT_FALSE(IsShown("gallery_saved"));
    // The refused picture left no file behind.
    EXPECT_THAT(device.Album().entryList(), ElementsAre("kept.png"));
}

TEST_F(Device, AnAlertTellsWhichButtonWasPressedAndClosesWithItsTask)
{
    const Alert alert{"Title", "Message", "Yes", "No"};
    auto answer = dialogs.ShowAlert(alert);
    Tap("Yes");
    // The fallback is the opposite of the expected answer, here and after `PressBack`, so a task
    // that failed cannot pass for an answer.
    EXPECT_TRUE(Await(answer).value_or(false));

    answer = dialogs.ShowAlert(alert);
    See("Message");
    PressBack();
    EXPECT_FALSE(Await(answer).value_or(true));

    answer = dialogs.ShowAlert(alert);
    See("Message");
    answer.Cancel();
    WaitUntilGone("Message");
}

TEST_F(Device, TheCameraGivesAPhotoOrSaysThatThereIsNone)
{
    auto photo = dialogs.TakePhoto();
    See("camera_missing");
    Tap("close");
    EXPECT_EQ(Await(photo).error().message, "The device has no camera");

    device.ShowToCamera(picture);
    photo = dialogs.TakePhoto();
    Tap("camera_shoot");
    // Drops the first shot and returns to the live picture, so a second shot is needed before one
    // can be kept.
    Tap("camera_retake");
    Tap("camera_shoot");
    Shot("camera");
    Tap("camera_keep");
    EXPECT_EQ(Await(photo).value_or({}), picture);
    EXPECT_FALSE(device.IsCameraOn());

    device.permissions->Set(Permission::camera, AccessStatus::Denied);
    // With access denied the task ends by itself, without a tap.
    EXPECT_FALSE(Await(dialogs.TakePhoto()));
}

TEST_F(Device, TheFileDialogListsFoldersAndWantedTypesOnly)
{
    // A source file is a kind of plain text in the usual MIME hierarchy, yet it must not be listed
    // for `text/plain`.
    device.PutFile("music/notes.cpp", "int");
    device.PutFile("music/voice.m4a", "m4a");
    const QString song = device.PutFile("music/song.wav", "wav");
    const auto path = dialogs.PickFile({"audio/wav", "audio/m4a", "text/plain"});
    Tap("music");
    See("voice.m4a");
    EXPECT_FALSE(IsShown("notes.cpp"));
    Tap("song.wav");
    EXPECT_EQ(Await(path).value_or({}), song);

    ASSERT_TRUE(Await(Gallery::Get().Save(picture, "sea")));
    auto picked = dialogs.PickPicture();
    Tap("Pavira");
    See("sea.png");
    Shots("file-dialog");
    Tap("sea.png");
    EXPECT_EQ(Await(picked).value_or({}), picture);

    picked = dialogs.PickPicture();
    Tap("cancel");
    // Cancelling is an error of its own kind, so callers can tell it from a failure.
    EXPECT_TRUE(Await(picked).error().IsCancelled());
}
