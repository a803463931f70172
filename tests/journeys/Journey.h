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

    /// Launches the app for an adult who is signed in already, and plays as Léa, who has 5000 coins, as far
    /// as the main menu. `child` adds to or replaces the fields of her document, `childPath`.
    void StartPlaying(const Fields& child = {}, const QString& adultType = "parent");
    /// What `StartPlaying` finds before the launch: the adult, the child's document and the saved
    /// credentials. Gives the child's first name.
    QString PrepareToPlay(const Fields& child = {}, const QString& adultType = "parent");
    /// From the account screen to the child list, with `TestCloud::adultPassword`.
    void SignUp(const QString& email, bool asTeacher = false);
    /// Fills in and sends the account screen's other form.
    void SignIn(const QString& email, const QString& password = TestCloud::adultPassword);
    /// On the child list.
    void AddChild(const QString& firstName);
    /// From the child list to the main menu.
    void ChooseChild(const QString& firstName);
    /// Answers the lock that asks for the adult's password.
    void Unlock(const QString& password = TestCloud::adultPassword);

    /// From the main menu to the place's class list: "school", "home", "youthMovement" or "synagogue".
    void GoToPlace(const QString& place);
    /// Brings a place of the menu into view and taps it.
    void TapPlace(const QString& place);
    /// From the join button at home to the demo quiz's intro, as the quiz tutorial asks; `asked` waits for
    /// the tutorial's step of that index, and `joined` runs once the demo class is there.
    void FollowTheQuizTutorialToItsQuiz(const std::function<void(int)>& asked,
                                        const std::function<void()>& joined = {});
    /// Then, once it asks for a choice, the first answer, its submit and the explanation, to the tutorial's
    /// end.
    void FinishTheQuizTutorial(const std::function<void(int)>& asked);
    /// Taps the lobby's tiles one after another, by name: a class, a course, a quiz.
    void OpenTiles(const QStringList& names);
    /// From a multiple choice's statement to its tiles, of which it selects those with these answer ids.
    void ChooseAnswers(const QStringList& answerIds);

    /// A key that nothing answers, as a hand on the device: the main menu, which rests 20 s after the last
    /// touch or key, stays awake, and its banners go on crossing.
    void StirTheMenu() { PressKey(Qt::Key_Shift); }

    /// Whether a tutorial's voice speaks now, over silenced music.
    bool TutorialSpeaks() const;
    /// Checks on screens of 4:3, 16:10 and 20:9 that the card of the tutorial on screen covers neither the
    /// control that its step speaks of nor those that its later steps speak of, nor, where there is room,
    /// what else its step speaks of, and that the hand points at that control. Nor does the card or its end
    /// button meet any of `onScreen`, found on screen by name whatever the step lists: what its text asks the
    /// child to read or touch. One that paints nothing stands for its shown children.
    void ExpectTutorialCardClear(const QStringList& onScreen = {});
    /// Whether a shape, a card with its end button say, finds a place on the screen where it comes no nearer
    /// than a margin to its edges or to any of `avoided`.
    static bool RoomFor(const QList<QRectF>& shape, const QList<QRectF>& avoided, QSizeF screen);

    /// Whether the first item is painted over the second, by their places among their parents and their z.
    static bool DrawnAbove(const QQuickItem* upper, const QQuickItem* lower);

    /// Closes the app.
    void Quit();

    static constexpr auto childPath = "Users/lea";

    /// Whether the tutorials start by themselves, as on a real device. Journeys that are not about them
    /// leave it off, as if each had been done; the help buttons still play them.
    bool tutorials = false;

    /// The local services that the app finds, with the demo content.
    TestCloud cloud{TestCloud::Demo, TestCloud::MadeByTheApp};
    /// Unless this is cleared before the launch, the device has seen the demo's news already, and their
    /// carousel does not open by itself over the menu.
    bool newsSeen = true;

private:
    std::unique_ptr<App> m_app;
};
