/*
 * Checks two components loaded from short QML snippets: permissions are asked for one after the
 * other, and a hold confirms only when it lasts.
 */
#include "shell/input/InputConfirmation.h"
#include "support/TestDevice.h"
#include "support/UiTest.h"

#include <QSignalSpy>

using HoldAndPermissionsTest = UiTest;

TEST_F(HoldAndPermissionsTest, ARefusedPermissionHoldsBackTheNext)
{
    TestDevice device;
    device.permissions->answer = AccessStatus::Denied;
    device.permissions->Set(Permission::camera, AccessStatus::NotDetermined);
    device.permissions->Set(Permission::readStorage, AccessStatus::NotDetermined);
    LoadQml("import Pavira.Shell\nItem { PermissionManager {} }");
    Step(0.5);
    EXPECT_EQ(device.permissions->asked, QStringList{Permission::camera});

    // Granting the first permission lets the second request through, and the camera is not asked
    // for again.
    device.permissions->Set(Permission::camera, AccessStatus::Authorized);
    Step(0.5);
    EXPECT_EQ(device.permissions->asked, (QStringList{Permission::camera, Permission::readStorage}));
}

TEST_F(HoldAndPermissionsTest, OnlyAFullHoldConfirmsAndOnlyOnce)
{
    LoadQml("import Pavira.Shell\nItem { HoldArea { anchors.fill: parent; confirmation.pressTime: 2 } }");
    const QSignalSpy actions(Get<InputConfirmation>(), &InputConfirmation::action);
    // Two holds of 1.5 s do not add up to the 2 s needed, and one of 5 s confirms once although it
    // spans the time twice. The expected counts are running totals.
    for (const auto [seconds, expected] : {std::pair{1.5, 0}, {1.5, 0}, {5.0, 1}}) {
        Press({300, 300});
        Step(seconds);
        EXPECT_EQ(IsShown("loadingImg"), expected == 0);
        Release();
        EXPECT_EQ(actions.count(), expected);
    }
}
