#pragma once

#include "app/App.h"
#include "support/TestCloud.h"
#include "support/UiTest.h"

/// The whole app on a device of the test's own.
class Journey : public UiTest
{
protected:
    ~Journey() override { Quit(); }

    /// Starts the app. It shows its splash.
    void Launch();
    /// Closes the app and starts it again on the same device.
    void Restart() override;
    /// Waits until the scene is active and uncovered.
    void ReachScene(const QString& name);

    /// The local services that the app finds, with the demo content.
    TestCloud cloud{TestCloud::Demo, TestCloud::MadeByTheApp};

private:
    void Quit();

    std::unique_ptr<App> m_app;
};
