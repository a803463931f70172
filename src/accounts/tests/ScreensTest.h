/*
 * Gives the account tests a signed-in adult, stored children and a way through the screens.
 * Credentials and children go in before the scene opens, since opening it signs in and loads the
 * list.
 */
#pragma once

#include "accounts/AccountController.h"
#include "foundation/SaveSystem.h"
#include "support/TestCloud.h"
#include "support/UiTest.h"

/// The account screens and the gate over a bare menu, on 15 June 2025 at ten.
class ScreensTest : public UiTest
{
protected:
    ScreensTest() { Clock::Get().SetNow(now); }
    // Closes the screens here, while the cloud member they talk to still exists.
    ~ScreensTest() override { Close(); }

    void Open() { Load(TEST_FOLDER "/Screens.qml"); }

    void Remember(const QString& password = TestCloud::adultPassword)
    {
        // The account has the standard password whatever is saved, so another argument gives
        // credentials that the service refuses.
        cloud.AddAdult();
        ASSERT_TRUE(Await(SaveSystem::Save(Auth{TestCloud::adultEmail, password}, Auth::saveName)));
    }

    /// The id serves as the first name.
    void PutChild(const QString& id, Fields fields = {})
    {
        fields.insert({{"type", "student"}, {"email", TestCloud::adultEmail}, {"firstName", id}});
        cloud.Put("Users/" + id, fields);
    }

    void OpenChildList()
    {
        Remember();
        Open();
        See("child_add");
        WaitForBackgroundWork();
    }

    void Choose(const QString& firstName)
    {
        Tap(firstName);
        Tap("child_play");
    }

    DocumentSnapshot Stored(const QString& id)
    {
        // Writes may still be on their way; reading before they arrive would show the old
        // document.
        WaitForBackgroundWork();
        return cloud.Read("Users/" + id);
    }

    const QDateTime now{{2025, 6, 15}, {10, 0}};
    TestCloud cloud;
};
