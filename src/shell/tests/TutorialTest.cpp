#include "shell/tutorials/Tutorial.h"
#include "accounts/Session.h"
#include "audio/Sounds.h"
#include "localisation/LanguageManager.h"
#include "platform/Settings.h"
#include "shell/tutorials/RegexTutorial.h"
#include "shell/tutorials/TutorialPlacement.h"
#include "shell/tutorials/TutorialUtility.h"
#include "support/TestCloud.h"
#include "support/UiTest.h"

#include <QQmlListReference>
#include <QSignalSpy>

namespace {

/// The end button as the overlay draws it.
constexpr TutorialPlacement::End end{88, 8};

class TutorialTest : public UiTest
{
protected:
    /// A tutorial of `count` steps, each with `fields`, whose texts are "step 0", "step 1"…
    Tutorial* Make(const QString& id, int count, const QString& fields = {}, bool translate = false)
    {
        QStringList steps;
        for (int index = 0; index < count; ++index)
            steps << QString(R"(TutorialStep { text: "step %1"; %2 })").arg(index).arg(fields);
        LoadQml(
            QString("import Pavira.Shell\nItem { Tutorial { tutoID: \"%1\"; translate: %2; steps: [%3] } }")
                .arg(id, translate ? "true" : "false", steps.join(", "))
                .toUtf8());
        return Get<Tutorial>();
    }

    /// Léa, the selected child, with these tutorials done.
    void Choose(const QStringList& done)
    {
        cloud.SignIn();
        PlayerInfo info;
        info.tutos = done;
        cloud.Put("Users/lea",
                  {{"type", "student"}, {"email", TestCloud::adultEmail}, {"playerInfo", info.ToJson()}});
        Session::player = Child::FromDocument(cloud.Read("Users/lea"));
    }

    QStringList Stored()
    {
        WaitForBackgroundWork();
        return PlayerInfo::FromJson(cloud.Read("Users/lea")["playerInfo"].ToText()).value_or({}).tutos;
    }

    TestCloud cloud;
};

TEST_F(TutorialTest, StepsShowAfterTheirDelayAndFollowAfterTheirDuration)
{
    auto* tutorial = Make("main_menu", 3, "delayBeforeShowing: 1; duration: 2");
    Choose({});
    tutorial->StartTutorial();
    // Each step shows 1 s after the previous one left, and leaves 2 s after it showed.
    const struct {
        double until;
        int index;
        bool shown;
        bool running;
    } moments[] = {{0.9, 0, false, true}, {1.1, 0, true, true},  {3.9, 1, false, true},
                   {4.1, 1, true, true},  {6.9, 2, false, true}, {7.1, 2, true, true},
                   {8.9, 2, true, true},  {9.1, 2, false, false}};
    double now = 0;
    for (const auto& moment : moments) {
        Step(moment.until - now);
        now = moment.until;
        EXPECT_EQ(tutorial->CurrentIndex(), moment.index) << now;
        EXPECT_EQ(tutorial->IsStepShown(), moment.shown) << now;
        EXPECT_EQ(tutorial->IsRunning(), moment.running) << now;
    }
    EXPECT_FALSE(tutorial->IsTextAreaShown());
}

TEST_F(TutorialTest, AJumpNeverShowsTheLastStep)
{
    for (const auto [from, shown] : {std::pair{0, 2}, {1, -1}}) {
        auto* tutorial = Make("main_menu", 4, "delayBeforeShowing: 0");
        Choose({});
        tutorial->StartTutorial();
        for (int index = 0; index < from; ++index)
            tutorial->NextStep();
        Step();
        tutorial->JumpStep(2);
        Step();
        EXPECT_EQ(tutorial->IsRunning(), shown >= 0) << from;
        if (shown >= 0)
            EXPECT_EQ(tutorial->Text(), "step " + QString::number(shown));
    }
}

TEST_F(TutorialTest, ALongTextTurnsItsPageOnceAndOnlyThenCountsItsDuration)
{
    auto* tutorial = Make("main_menu", 2, "delayBeforeShowing: 0; textDuration: 4");
    Choose({});
    tutorial->SetPageCount(3);
    tutorial->StartTutorial();
    Step(3.9);
    EXPECT_EQ(tutorial->Page(), 1);
    EXPECT_TRUE(tutorial->AreArrowsShown());
    Step(0.2);
    EXPECT_EQ(tutorial->Page(), 2);
    Step(20);
    EXPECT_EQ(tutorial->Page(), 2);
    EXPECT_EQ(tutorial->CurrentIndex(), 0);

    // With a duration too, the step waits for it after the turn.
    tutorial = Make("main_menu", 2, "delayBeforeShowing: 0; textDuration: 4; duration: 3");
    tutorial->SetPageCount(2);
    tutorial->StartTutorial();
    Step(6.9);
    EXPECT_EQ(tutorial->CurrentIndex(), 0);
    Step(0.2);
    EXPECT_EQ(tutorial->CurrentIndex(), 1);
}

TEST_F(TutorialTest, ARepeatedStepShowsItselfAgainEachDurationUntilMovedOn)
{
    auto* tutorial = Make("main_menu", 2, "delayBeforeShowing: 0; duration: 5");
    Choose({});
    tutorial->StartTutorial();
    Step();
    const QSignalSpy shown(tutorial->StepList()[0], &TutorialStep::additionalAction);
    tutorial->RepeatStep();
    EXPECT_EQ(shown.count(), 1);
    for (const int expected : {2, 3, 4}) {
        Step(5);
        EXPECT_EQ(shown.count(), expected);
        EXPECT_EQ(tutorial->CurrentIndex(), 0);
    }
    tutorial->NextStep();
    Step(12);
    EXPECT_EQ(shown.count(), 4);
}

TEST_F(TutorialTest, TheFirstLaunchTutorialsRunOnlyUntilTheFirstChildIsMade)
{
    Choose({});
    const struct {
        QString id;
        int firstTime;
        bool runs;
        int firstTimeAfter;
    } cases[] = {{Tutorial::createPlayer, 1, false, 1},
                 {Tutorial::createPlayer, 0, true, 1},
                 {Tutorial::createAccount, 0, true, 0},
                 {Tutorial::createAccount, 1, false, 1}};
    for (const auto& example : cases) {
        log.Clear();
        Settings::Get().SetInt("FirstTime", example.firstTime);
        auto* tutorial = Make(example.id, 2, "delayBeforeShowing: 0");
        tutorial->StartTutorial();
        EXPECT_EQ(tutorial->IsRunning(), example.runs) << example.id.toStdString();
        EXPECT_EQ(log.Count("Trying to autolaunch " + example.id + " but NotFirsTimeLaunchingGame"),
                  !example.runs);
        tutorial->EndTutorial();
        EXPECT_EQ(Settings::Get().GetInt("FirstTime"), example.firstTimeAfter) << example.id.toStdString();
    }
    EXPECT_THAT(Session::player->infoPlayer.tutos, testing::IsEmpty());
    EXPECT_FALSE(log.Has("Tutorial done"));
}

TEST_F(TutorialTest, AChildsTutorialIsRecordedOnceAndCanBePlayedAgainOrForgotten)
{
    Choose({"house"});
    auto* tutorial = Make("house", 2, "delayBeforeShowing: 0");
    tutorial->StartTutorial();
    EXPECT_FALSE(tutorial->IsRunning());

    tutorial->StartTutorialButton();
    EXPECT_TRUE(tutorial->IsRunning());
    tutorial->EndTutorial();
    EXPECT_EQ(log.Count("Tutorial done : house"), 1);
    EXPECT_THAT(Stored(), testing::ElementsAre("house"));

    // Stopped by a screen that went away, a tutorial is not done and comes again.
    auto* menu = Make("main_menu", 2, "delayBeforeShowing: 0");
    menu->StartTutorial();
    menu->StopTutorial();
    menu->StartTutorial();
    EXPECT_TRUE(menu->IsRunning());
    menu->EndTutorial();
    EXPECT_THAT(Stored(), testing::ElementsAre("house", "main_menu"));

    menu->ClearTutorial();
    EXPECT_THAT(Stored(), testing::IsEmpty());
    menu->StartTutorial();
    EXPECT_TRUE(menu->IsRunning());
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(TutorialTest, ATranslatedStepShowsItsTableTextInTheLanguageOfTheMoment)
{
    Settings::Get().SetInt("FirstTime", 0);
    auto* tutorial = Make(Tutorial::createAccount, 6, "delayBeforeShowing: 0", true);
    tutorial->StartTutorial();
    tutorial->JumpStep(3);
    Step();
    auto& languages = LanguageManager::Get();
    EXPECT_EQ(tutorial->Text(), languages.GetText("tuto_create_account_3"));
    EXPECT_NE(tutorial->Text(), "tuto_create_account_3");
    languages.SetLanguage(2);
    EXPECT_EQ(tutorial->Text(), languages.GetText("tuto_create_account_3"));

    // A table without the text shows its key.
    tutorial = Make(Tutorial::createAccount, 2, "delayBeforeShowing: 0", true);
    tutorial->setProperty("tutoID", "unknown");
    tutorial->StartTutorialButton();
    Step();
    EXPECT_EQ(tutorial->Text(), "tuto_unknown_0");
}

TEST_F(TutorialTest, AFormCheckBranchesOnTheErrorPanelsItShows)
{
    Settings::Get().SetInt("FirstTime", 0);
    LoadQml(R"(import Pavira.Accounts
import Pavira.Shell
Item {
    Field { id: field; placeholderText: "password" }
    Item { id: wrong; visible: false }
    MultipleRegexChecker {
        id: form
        regexCheckers: RegexChecker { inputfield: field; regex: "^.{6,}$"; onRegexMatch: wrong.visible = false; onRegexUnmatch: wrong.visible = true }
    }
    Tutorial { id: tutorial; tutoID: "create_account"; translate: false
               steps: [TutorialStep { delayBeforeShowing: 0 }, TutorialStep { delayBeforeShowing: 0 }, TutorialStep { delayBeforeShowing: 0 }] }
    RegexTutorial { currentTutorial: tutorial; regex: form; errorPanels: wrong }
})");
    auto* tutorial = Get<Tutorial>();
    auto* check = Get<RegexTutorial>();
    tutorial->StartTutorial();
    Step();

    check->checkErrorPanelsRepeat();
    Step();
    EXPECT_EQ(tutorial->CurrentIndex(), 0);
    EXPECT_TRUE(log.Has("Panels invalid repeat"));
    Type("password", "secret!");
    check->checkErrorPanelsRepeat();
    Step();
    EXPECT_EQ(tutorial->CurrentIndex(), 1);

    check->checkErrorPanels();
    EXPECT_FALSE(tutorial->IsRunning());
    EXPECT_TRUE(log.Has("Panels valid"));
}

TEST_F(TutorialTest, AHookedFieldMovesTheStepOnEachTimeItLosesTheFocusUntilRemoved)
{
    LoadQml(R"(import Pavira.Shell
Item {
    Field { id: first; placeholderText: "first" }
    Field { y: 100; placeholderText: "second" }
    Tutorial { id: tutorial; tutoID: "main_menu"; translate: false
               steps: [TutorialStep { delayBeforeShowing: 0 }, TutorialStep { delayBeforeShowing: 0 },
                       TutorialStep { delayBeforeShowing: 0 }] }
    TutorialUtility { eventChosen: TutorialUtility.OnDeselectInput; currentTutorial: tutorial
                      objectTriggered: first
                      onEventToActivate: NextTutorialStep() }
})");
    Choose({});
    auto* tutorial = Get<Tutorial>();
    tutorial->StartTutorial();
    Step();
    Tap("first");
    Tap("second");
    Step();
    EXPECT_EQ(tutorial->CurrentIndex(), 1);
    EXPECT_TRUE(log.Has("next"));

    Get<TutorialUtility>()->RemoveListenerInput();
    EXPECT_TRUE(log.Has("Removing listener"));
    Tap("first");
    Tap("second");
    Step();
    EXPECT_EQ(tutorial->CurrentIndex(), 1);
}

// A step may name a tile of a question that goes with its question, unannounced, while the steps before it
// still show: the card then keeps clear of nothing left, rather than of a freed item.
TEST_F(TutorialTest, AnItemAStepNamesCountsNoMoreOnceDestroyed)
{
    QQuickItem* root = LoadQml(R"(import Pavira.Shell
Item {
    Rectangle { objectName: "tile"; width: 100; height: 100 }
    Rectangle { objectName: "statement"; y: 200; width: 300; height: 50 }
    Tutorial { translate: false; steps: [TutorialStep {}, TutorialStep {}] }
})");
    auto* tutorial = Get<Tutorial>();
    // Set once, as a binding whose source says nothing of the tile's end would leave them.
    QQmlListReference(tutorial->StepList()[0], "about").append(Find("statement"));
    tutorial->StepList()[1]->setProperty("target", QVariant::fromValue(Find("tile")));
    tutorial->StartTutorialButton();
    Step(1.5);
    ASSERT_EQ(tutorial->CurrentIndex(), 0);
    EXPECT_EQ(tutorial->KeptClear({}, root).size(), 1);
    EXPECT_EQ(tutorial->ContentRects(root).size(), 1);

    delete Find("tile");
    delete Find("statement");
    EXPECT_FALSE(tutorial->StepList()[1]->target);
    EXPECT_TRUE(tutorial->KeptClear({}, root).isEmpty());
    EXPECT_TRUE(tutorial->ContentRects(root).isEmpty());
}

TEST_F(TutorialTest, EachMoveSilencesTheVoiceOfTheStepItLeaves)
{
    LoadQml(R"(import Pavira.Platform
import Pavira.Shell
Item {
    AudioSource { id: first; objectName: "first"; resource: "sounds/right"; loop: true }
    AudioSource { id: second; objectName: "second"; resource: "sounds/right"; loop: true }
    Tutorial {
        translate: false
        steps: [
            TutorialStep { text: "one"; delayBeforeShowing: 0; audio: first },
            TutorialStep { text: "two"; delayBeforeShowing: 0; audio: second },
            TutorialStep { text: "three"; delayBeforeShowing: 0 }
        ]
    }
})");
    auto* tutorial = Get<Tutorial>();
    auto* first = Get<AudioSource>("first");
    auto* second = Get<AudioSource>("second");

    tutorial->StartTutorialButton();
    Step();
    ASSERT_TRUE(first->IsPlaying());
    tutorial->NextStep();
    Step();
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_TRUE(second->IsPlaying());

    // A replay from the middle starts over with the first voice alone.
    tutorial->StartTutorialButton();
    Step();
    EXPECT_FALSE(second->IsPlaying());
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_EQ(tutorial->CurrentIndex(), 0);
}

TEST_F(TutorialTest, NeitherTheTextNorThePointerCoversTheControl)
{
    const QSizeF screen{1280, 800};
    const QSizeF box{820, 150};
    const struct {
        QRectF target;
        TutorialStep::TextPosition wanted;
        TutorialStep::TextPosition side;
    } cases[] = {
        {{600, 700, 80, 80}, TutorialStep::Bottom, TutorialStep::Top},    // a button along the bottom
        {{600, 150, 80, 80}, TutorialStep::Top, TutorialStep::Bottom},    // under a row along the top
        {{600, 380, 80, 80}, TutorialStep::Bottom, TutorialStep::Bottom}, // in the middle
        {{20, 700, 80, 80}, TutorialStep::Bottom, TutorialStep::Bottom},  // in a corner, beside the text
        {{100, 100, 1080, 620}, TutorialStep::Top, TutorialStep::Top},    // too big to miss: as asked
        {{400, 600, 480, 54}, TutorialStep::Bottom, TutorialStep::Top},   // a field
    };
    for (const auto& example : cases) {
        const auto side = TutorialPlacement::TextSide(screen, example.target, box, example.wanted);
        EXPECT_EQ(side, example.side) << example.target.y();
        const QRectF text = TutorialPlacement::TextBox(screen, box, side);
        if (example.side != example.wanted || example.target.height() < 600)
            EXPECT_FALSE(text.intersects(example.target)) << example.target.y();
        const auto pointer = TutorialPlacement::PointerAt(screen, example.target, text, 96);
        EXPECT_FALSE(pointer.rect.intersects(example.target)) << example.target.y();
        EXPECT_TRUE(QRectF(QPointF(), screen).contains(pointer.rect)) << example.target.y();
    }
    // Beside a notice along the bottom, the text slides to the side that leaves it clear, or stays in the
    // middle when none does.
    const QSizeF wide{1600, 720};
    const QRectF bottom = TutorialPlacement::TextBox(wide, {800, 150}, TutorialStep::Bottom);
    const QRectF tile{690, 220, 220, 260};
    EXPECT_EQ(TutorialPlacement::TextLeft(wide, bottom, tile, {{28, 630, 720, 64}}), 1600 - 48 - 800);
    EXPECT_EQ(TutorialPlacement::TextLeft(wide, bottom, tile, {{900, 630, 672, 64}}), 48);
    EXPECT_EQ(TutorialPlacement::TextLeft(wide, bottom, tile, {{28, 630, 1544, 64}}), (1600 - 800) / 2);
    EXPECT_EQ(TutorialPlacement::TextLeft(wide, bottom, tile, {}), (1600 - 800) / 2);
    // A field is pointed at from its side, and the hand turns towards it, its fingertip at the edge.
    const auto field = TutorialPlacement::PointerAt(screen, {400, 300, 480, 54}, {}, 96);
    EXPECT_EQ(field.rotation, -90);
    EXPECT_EQ(field.rect.right(), 400);
}

// A form of two columns at 4:3: the name fields and the picture tiles, then the birthday between its heading
// and a toggle, with the buttons below.
TEST_F(TutorialTest, ThePointerTouchesItsTargetFromASideThatCoversNoOtherControl)
{
    const QSizeF screen{1024, 768};
    const QRectF heading{556, 230, 316, 30};
    const QRectF birthday{556, 275, 316, 175};
    const QRectF toggle{556, 468, 316, 40};
    const QRectF tile{316, 355, 172, 165};
    const QRectF cancel{335, 540, 120, 52};
    const QRectF create{478, 540, 210, 52};
    const QRectF top{112, 124, 800, 150};
    const QRectF bottom{112, 628, 800, 150};
    const struct {
        const char* name;
        QRectF target;
        QRectF text;
        QList<QRectF> controls;
        int rotation;
    } cases[] = {
        {"nothing around: above", create, top, {}, 0},
        {"a toggle above: below", create, top, {toggle, cancel, tile}, 180},
        {"a heading above and a toggle below: beside, away from the tiles",
         birthday,
         bottom,
         {heading, toggle, tile},
         90},
        {"no side is clear: above, off the text",
         birthday,
         bottom,
         {heading, toggle, tile, {880, 300, 100, 100}},
         0},
        {"no side is clear and the text above: below",
         birthday,
         top,
         {heading, toggle, tile, {880, 300, 100, 100}},
         180},
    };
    for (const auto& example : cases) {
        const auto pointer =
            TutorialPlacement::PointerAt(screen, example.target, example.text, 96, example.controls);
        EXPECT_EQ(pointer.rotation, example.rotation) << example.name;
        EXPECT_FALSE(pointer.rect.intersects(example.target)) << example.name;
        EXPECT_FALSE(pointer.rect.intersects(example.text)) << example.name;
        const QRectF touching = pointer.rect.adjusted(-1, -1, 1, 1);
        EXPECT_TRUE(touching.intersects(example.target)) << example.name;
    }
}

TEST_F(TutorialTest, TheTextTakesThePlaceThatCoversTheFewestControlsAndNeverTheTarget)
{
    const QSizeF wide{1600, 720};
    const QSizeF box{800, 150};
    const QRectF tabs{745, 105, 560, 55};
    const QRectF signUp{745, 556, 560, 56};
    const QRectF notice{28, 630, 300, 64};
    const struct {
        const char* name;
        QRectF target;
        TutorialStep::TextPosition wanted;
        QList<QRectF> keep;
        QList<QRectF> controls;
        TutorialStep::TextPosition side;
        double left;
    } cases[] = {
        {"nothing around: as asked, across the middle",
         {1300, 300, 100, 100},
         TutorialStep::Bottom,
         {},
         {},
         TutorialStep::Bottom,
         400},
        {"a button below: the other side",
         {1300, 300, 100, 100},
         TutorialStep::Bottom,
         {},
         {{700, 600, 200, 50}},
         TutorialStep::Top,
         400},
        {"the target above, a form on the right: against the left edge",
         tabs,
         TutorialStep::Bottom,
         {},
         {signUp},
         TutorialStep::Bottom,
         48},
        {"and a notice kept clear there: the next best",
         tabs,
         TutorialStep::Bottom,
         {notice},
         {signUp},
         TutorialStep::Bottom,
         400},
        {"controls everywhere but on the target's side",
         {700, 600, 200, 50},
         TutorialStep::Bottom,
         {},
         {{0, 100, 1600, 200}},
         TutorialStep::Top,
         400},
    };
    for (const auto& example : cases) {
        const auto text = TutorialPlacement::TextAt(wide, example.target, box, example.wanted,
                                                    {.keep = example.keep, .controls = example.controls}, {},
                                                    false, {}, end);
        EXPECT_EQ(text.side, example.side) << example.name;
        EXPECT_EQ(text.left, example.left) << example.name;
        EXPECT_FALSE(text.beside) << example.name;
    }
}

// A form across the middle of a wide screen, from below its top row to the bottom: no place along an edge
// misses it, and a column beside it covers nothing.
TEST_F(TutorialTest, BesideAFormThatFillsTheMiddleTheTextTakesAColumnWhereItIsFree)
{
    const QSizeF wide{1778, 800};
    const QSizeF box{800, 150};
    const QSizeF column{300, 470};
    const QRectF title{420, 130, 940, 50};
    const QRectF firstName{420, 190, 440, 54};
    const QRectF create{830, 580, 250, 60};
    const QRectF tabs{790, 105, 540, 55};
    const QList<QRectF> form{title, firstName, {420, 260, 440, 54}, {900, 200, 440, 300}, create};
    const double left = 28;
    const double right = 1778 - 48 - 300;
    const struct {
        const char* name;
        QRectF target;
        QList<QRectF> controls;
        bool mirrored;
        double left;
    } cases[] = {
        {"on the target's side", create, form, false, right},
        {"on the other side", {480, 200, 300, 54}, form, false, left},
        {"a picture on the target's side: on the other", create, form + QList<QRectF>{{1500, 300, 200, 200}},
         false, left},
        // The end button stands out over the card's right corner, in Hebrew over its left one.
        {"a button by the right corner", create, form + QList<QRectF>{{1755, 140, 20, 40}}, false, left},
        {"a button by the right corner, mirrored", create, form + QList<QRectF>{{1755, 140, 20, 40}}, true,
         1778 - 28 - 300},
        {"a form on the right, its tabs pointed at", tabs, {{790, 180, 540, 450}}, false, right},
    };
    for (const auto& example : cases) {
        const auto text =
            TutorialPlacement::TextAt(wide, example.target, box, TutorialStep::Top,
                                      {.controls = example.controls}, column, example.mirrored, {}, end);
        EXPECT_TRUE(text.beside) << example.name;
        EXPECT_EQ(text.left, example.left) << example.name;
        EXPECT_EQ(text.top, (800 - 470) / 2) << example.name;
    }
    // At 4:3 the sides hold no column: the text stays along an edge, even where it covers a little.
    const QSizeF square{1280, 960};
    const QList<QRectF> narrowForm{{120, 200, 1040, 520}, {300, 760, 200, 60}};
    const auto text = TutorialPlacement::TextAt(square, {}, box, TutorialStep::Bottom,
                                                {.controls = narrowForm}, column, false, {}, end);
    EXPECT_FALSE(text.beside);
    EXPECT_EQ(text.side, TutorialStep::Bottom);
    // With no column to offer, as before.
    EXPECT_FALSE(TutorialPlacement::TextAt(wide, create, box, TutorialStep::Top, {.controls = form}, {},
                                           false, {}, end)
                     .beside);
    // The brand's title across the middle of the free side: the column goes below it, against the bottom.
    const QSizeF standard{1280, 800};
    const QRectF card{540, 120, 680, 560};
    const QRectF brand{100, 250, 400, 120};
    const auto below = TutorialPlacement::TextAt(standard, {560, 140, 640, 55}, box, TutorialStep::Bottom,
                                                 {.controls = {card, brand}}, {300, 300}, false, {}, end);
    EXPECT_TRUE(below.beside);
    EXPECT_EQ(below.left, 28);
    EXPECT_EQ(below.top, 800 - 30 - 300);
}

// A question at 16:10: its statement along the top, three answer tiles below it, and the submit button in the
// corner; then a sign-up form beside the brand and the language list.
TEST_F(TutorialTest, TheTextCoversWhatItsStepSpeaksOfOnlyWhereNoRoomIsLeft)
{
    const QSizeF screen{1280, 800};
    const QSizeF box{800, 150};
    const QSizeF narrow{560, 150};
    const QRectF statement{28, 140, 1224, 104};
    const QList<QRectF> tiles{{118, 272, 330, 360}, {475, 272, 330, 360}, {832, 272, 330, 360}};
    QList<QRectF> tallTiles = tiles;
    for (QRectF& tile : tallTiles)
        tile.setBottom(660);
    const QRectF submit{1130, 645, 120, 120};
    const struct {
        const char* name;
        QRectF target;
        QList<QRectF> keep;
        QList<QRectF> content;
        double left;
        double top;
        bool narrow;
        QList<QRectF> controls = {};
    } cases[] = {
        {"nothing spoken of: as asked", {}, {}, {}, 240, 124, false},
        // A full-size card clears all that matters there: the narrower one is not for fewer buttons.
        {"only buttons in the way: full size, over the fewest",
         {},
         {},
         {},
         48,
         124,
         false,
         {{250, 124, 80, 150}, {950, 124, 80, 150}, {250, 620, 80, 150}, {950, 620, 80, 150}}},
        // Against the right edge, where the end button stands out over no tile.
        {"room below the answers: there, off the statement",
         {},
         {},
         QList{statement} + tiles,
         432,
         638,
         false},
        {"no room: the narrower card, which covers the least of the answers",
         {},
         {},
         QList{statement} + tallTiles,
         1280 - 48 - 560,
         638,
         true},
        {"the narrower card passes between the target and a later step's",
         tiles[0],
         {submit},
         QList{statement, tiles[1], tiles[2]},
         460,
         638,
         true},
    };
    for (const auto& example : cases) {
        const auto text = TutorialPlacement::TextAt(screen, example.target, box, TutorialStep::Top,
                                                    {example.keep, example.content, example.controls}, {},
                                                    false, narrow, end);
        EXPECT_EQ(text.left, example.left) << example.name;
        EXPECT_EQ(text.top, example.top) << example.name;
        EXPECT_EQ(text.narrow, example.narrow) << example.name;
        const QRectF rect{{text.left, text.top}, text.narrow ? narrow : box};
        EXPECT_FALSE(rect.intersects(example.target)) << example.name;
        EXPECT_TRUE(example.content.isEmpty() || !rect.intersects(statement)) << example.name;
    }

    // At 4:3 the column that the form leaves holds the text above the language list, over the brand and as
    // high as the end button allows, which covers the least of it.
    const QSizeF square{1024, 768};
    const QRectF tabs{463, 160, 497, 47};
    const QRectF languages{120, 425, 190, 45};
    const auto welcome = TutorialPlacement::TextAt(
        square, tabs, box, TutorialStep::Bottom,
        {.keep = {{463, 222, 497, 390}}, .content = {languages}, .controls = {{150, 115, 210, 285}}},
        {300, 310}, false, {}, end);
    EXPECT_TRUE(welcome.beside);
    EXPECT_EQ(welcome.left, 28);
    EXPECT_EQ(welcome.top, 48);
}

} // namespace

namespace {

using TutorialViewTest = UiTest;

// The overlay over a small screen: a long text in pages, a skippable step, and a field to point at.
TEST_F(TutorialViewTest, TheOverlayPagesItsTextAndKeepsOffTheControlItPointsAt)
{
    LoadQml(R"(import Pavira.Shell
Item {
    Field { id: name; objectName: "name"; x: 80; y: 600; width: 420; placeholderText: "Prénom" }
    PictureButton { id: send; objectName: "send"; anchors.right: parent.right; anchors.bottom: parent.bottom
                    anchors.margins: 28; glyph: "check"; text: "send" }
    TutorialOverlay {
        id: overlay
        translate: false
        steps: [
            TutorialStep {
                delayBeforeShowing: 0.2; target: name; skipable: true
                text: "Voici un texte bien trop long pour une seule page : il faut le lire en deux fois, en tournant la page avec les flèches du bas, comme dans un vrai livre d'images que l'on feuillette doucement."
            },
            TutorialStep { delayBeforeShowing: 0.2; target: send; button: overlay.nextButton; text: "Et ici, on envoie." }
        ]
    }
})");
    auto* tutorial = Get<Tutorial>();
    const auto covers = [this](const QString& control, const QString& part) {
        const QQuickItem* item = Find(part);
        const QQuickItem* target = Find(control);
        return item && target &&
               item->mapRectToScene(item->boundingRect())
                   .intersects(target->mapRectToScene(target->boundingRect()));
    };

    tutorial->StartTutorialButton();
    See("tutorialPointer");
    Step(1);
    EXPECT_GT(tutorial->PageCount(), 1);
    EXPECT_TRUE(IsShown("tuto_skip"));
    Shots("tutorial-overlay-pages");
    for (const QString part : {"tutorialPointer", "tutorialText"})
        EXPECT_FALSE(covers("name", part)) << part.toStdString();
    Tap("tuto_next_page");
    EXPECT_EQ(tutorial->Page(), 2);

    Tap("tuto_skip");
    // The card pops again with each step: past its size, then back to it.
    const QQuickItem* card = See("tutorialText");
    double largest = card->scale();
    for (int frame = 0; frame < 20; ++frame) {
        Step(0.05);
        largest = std::max(largest, card->scale());
    }
    EXPECT_GT(largest, 1.02);
    EXPECT_DOUBLE_EQ(card->scale(), 1);
    See("tuto_next");
    Shots("tutorial-overlay-button");
    // Among the screen's other controls, the field counts as its whole box, not as the bounds of its text.
    QQuickItem* field = Find("name");
    QQuickItem* screen = field->parentItem();
    EXPECT_TRUE(tutorial->ControlsIn(screen, Find("send"), screen)
                    .contains(QRectF(field->position(), field->size())));
    // A step that points at nothing still has the screen's controls to keep off, but for the tutorial's own.
    const QVariantList all = tutorial->ControlsIn(screen, nullptr, Find("tutorial"));
    EXPECT_TRUE(all.contains(QRectF(field->position(), field->size())));
    EXPECT_TRUE(all.contains(Find("send")->mapRectToScene(QRectF(QPointF(), Find("send")->size()))));
    EXPECT_EQ(all.size(), 2);
    for (const QString part : {"tutorialPointer", "tutorialText"})
        EXPECT_FALSE(covers("send", part)) << part.toStdString();
    Tap("tuto_next");
    WaitUntilGone("tutorial");
    EXPECT_FALSE(tutorial->IsRunning());
}

// A screen left alone stops drawing: the hand that points comes to a stop, and a touch sets it going again.
TEST_F(TutorialViewTest, ThePointingHandStandsStillWhileTheScreenRests)
{
    LoadQml(R"(import Pavira.Shell
Item {
    Rectangle { id: place; x: 300; y: 400; width: 200; height: 120 }
    TutorialOverlay {
        id: overlay
        objectName: "overlay"
        translate: false
        steps: [TutorialStep { delayBeforeShowing: 0.2; target: place; button: overlay.nextButton; text: "Ici." }]
    }
})");
    auto* overlay = Find("overlay");
    Get<Tutorial>()->StartTutorialButton();
    const QQuickItem* finger = See("tutorialPointer")->childItems().at(0);
    const auto moves = [finger] {
        const double y = finger->y();
        Step(0.2);
        return finger->y() != y;
    };
    Step(1);
    EXPECT_TRUE(moves());

    overlay->setProperty("resting", true);
    Step(2);
    const double stood = finger->y();
    EXPECT_FALSE(moves());
    EXPECT_NEAR(stood, -2, 0.5) << "it settles between the ends of its bounce";

    overlay->setProperty("resting", false);
    Step();
    EXPECT_NEAR(finger->y(), stood, 0.5) << "no jump";
    Step(1);
    EXPECT_TRUE(moves());
}

} // namespace

namespace {

/// A spoken tutorial over a scene with its music, and a step with a sound of its own.
class TutorialVoiceTest : public UiTest
{
protected:
    void Open(const QString& id = "main_menu", const QString& firstStep = {})
    {
        LoadQml(QString(R"(import Pavira.Audio
import Pavira.Shell
Item {
    SceneAudio {}
    TutorialOverlay {
        tutoID: "%1"
        steps: [TutorialStep { delayBeforeShowing: 0.5; %2 }, TutorialStep { delayBeforeShowing: 0.5 },
                TutorialStep { delayBeforeShowing: 0.5; audio: chime }]
    }
    EffectSource { id: chime; objectName: "chime"; resource: "sounds/win"; mixer: Sounds.tutorialMixer }
})")
                    .arg(id, firstStep)
                    .toUtf8());
        tutorial = Get<Tutorial>();
        voice = Get<AudioSource>("tutorialVoice");
        music = &Sounds::Get();
    }

    bool MusicMuted() const { return music->MusicMixer()->Volume() == AudioMixer::silentVolume; }
    bool TutorialMuted() const { return music->TutorialMixer()->Volume() == AudioMixer::silentVolume; }

    Tutorial* tutorial = nullptr;
    AudioSource* voice = nullptr;
    Sounds* music = nullptr;
};

TEST_F(TutorialVoiceTest, EachStepSpeaksInTheLanguageOfTheMomentAndHebrewIsSilent)
{
    Open();
    auto& languages = LanguageManager::Get();
    tutorial->StartTutorialButton();
    Step(0.6);
    EXPECT_EQ(voice->Resource(), "voices/fr/main_menu_0");
    EXPECT_TRUE(voice->IsPlaying());

    // A change of language says the step again in the new one, or silences it.
    const struct {
        int language;
        QString resource;
    } languagesInTurn[] = {{1, "voices/en/main_menu_0"}, {2, ""}, {0, "voices/fr/main_menu_0"}};
    for (const auto& [language, resource] : languagesInTurn) {
        languages.SetLanguage(language);
        EXPECT_EQ(voice->Resource(), resource) << language;
        EXPECT_EQ(voice->IsPlaying(), !resource.isEmpty()) << language;
    }

    languages.SetLanguage(1);
    tutorial->NextStep();
    EXPECT_FALSE(voice->IsPlaying());
    Step(0.6);
    EXPECT_EQ(voice->Resource(), "voices/en/main_menu_1");
    EXPECT_TRUE(voice->IsPlaying());

    // A tutorial that no clip says, or one in Hebrew, keeps the music.
    for (const auto& [language, id] : {std::pair{0, "create_account"}, {2, "house"}}) {
        languages.SetLanguage(language);
        Open(id);
        tutorial->StartTutorialButton();
        Step(0.6);
        EXPECT_FALSE(voice->HasClip()) << id;
        EXPECT_FALSE(MusicMuted()) << id;
    }
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(TutorialVoiceTest, AVoiceSilencesTheMusicUntilTheTutorialEnds)
{
    Open("house");
    EXPECT_FALSE(MusicMuted());
    tutorial->StartTutorialButton();
    Step(0.6);
    EXPECT_TRUE(MusicMuted());
    EXPECT_FALSE(TutorialMuted());
    EXPECT_GT(voice->Gain(), 0);

    // Once said, the step is said again when the owl is tapped.
    Step(voice->Length() + 0.5);
    EXPECT_FALSE(voice->IsPlaying());
    Tap("tuto_say_again");
    EXPECT_TRUE(voice->IsPlaying());
    Shots("tutorial-voice-owl");

    // Leaving a step cuts its voice short; a step's own sound plays in place of the voice.
    tutorial->NextStep();
    EXPECT_FALSE(voice->IsPlaying());
    EXPECT_TRUE(TutorialMuted());
    Step(0.6);
    tutorial->NextStep();
    Step(0.6);
    auto* chime = Get<AudioSource>("chime");
    EXPECT_TRUE(chime->IsPlaying());
    EXPECT_FALSE(voice->IsPlaying());
    EXPECT_TRUE(MusicMuted());

    tutorial->EndTutorial();
    EXPECT_FALSE(chime->IsPlaying());
    EXPECT_FALSE(voice->IsPlaying());
    EXPECT_FALSE(MusicMuted());
    EXPECT_TRUE(TutorialMuted());
}

} // namespace

namespace {

TEST_F(TutorialVoiceTest, AStepThatMovesOnByItselfLetsItsVoiceFinish)
{
    // A second, and a sentence of a few: the step waits for the sentence. In Hebrew, only for the second.
    for (const int language : {0, 2}) {
        LanguageManager::Get().SetLanguage(language);
        Open("house", "duration: 1");
        tutorial->StartTutorialButton();
        Step(0.6);
        const double said = language == 0 ? voice->Length() : 1;
        ASSERT_GT(said, language == 0 ? 2 : 0);
        Step(said - 0.2);
        EXPECT_EQ(tutorial->CurrentIndex(), 0) << language;
        Step(0.3);
        Step();
        EXPECT_EQ(tutorial->CurrentIndex(), 1) << language;
    }
}

} // namespace
