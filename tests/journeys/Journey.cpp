/*
 * Starts, restarts and closes the app for the journeys, waits for its scenes, and checks how a
 * tutorial sounds and where its card stands. Launch builds the app and hands its window to the
 * inherited driver, so the checks need a launch first. The card's check goes through languages and
 * screen sizes, and uses a plain geometric search to tell a badly placed card from one that had
 * nowhere better to go.
 */
#include "Journey.h"

#include "audio/Sounds.h"
#include "localisation/Constants.h"
#include "localisation/LanguageManager.h"
#include "news/course/ActualityHandler.h"
#include "news/course/NewsReaders.h"
#include "platform/SceneStage.h"
#include "platform/Settings.h"
#include "shell/tutorials/Tutorial.h"
#include "ui/ItemTree.h"

void Journey::Launch()
{
    // Stores the mark of the current news as already seen. This and the tutorial switch come
    // before the app is built, so that they are in place when it starts.
    if (newsSeen) {
        Settings::Get().SetString(ActualityHandler::updateTimeKey,
                                  NewsReaders::VersionMark(cloud.Read("Courses/news")["updatedAt"]));
    }
    Tutorial::SetAutomaticStarts(tutorials);
    m_app = std::make_unique<App>();
    Drive(m_app->Window());
}

void Journey::Restart()
{
    Quit();
    // The qualified name calls the base's part; without it, this method would call itself for
    // ever.
    UiTest::Restart();
    Launch();
}

// Throws instead of asserting: a failed assertion would only leave this helper, while the
// exception ends the whole journey unless a test catches it. The scene can be active while the
// transition still covers it, hence the second wait.
void Journey::ReachScene(const QString& name)
{
    if (!WaitFor([&] { return SceneStage::Current()->ActiveScene() == name; }))
        throw std::runtime_error("The scene " + name.toStdString() + " never came");
    WaitUntilGone("exitTransition");
}

// The voice playing is not enough: the music must also be silenced and the tutorial's mixer at
// full volume.
bool Journey::TutorialSpeaks() const
{
    // A scene's items hang from the window's items, not always from their QObject parents.
    const std::function<bool(const QObject*)> speaks = [&](const QObject* object) {
        if (const auto* voice = qobject_cast<const AudioSource*>(object);
            voice && voice->objectName() == "tutorialVoice" && voice->IsPlaying())
            return true;
        // Both kinds of children are searched. An item found through both is merely visited twice.
        QObjectList below = object->children();
        if (const auto* item = qobject_cast<const QQuickItem*>(object))
            for (auto* child : item->childItems())
                below << child;
        return std::ranges::any_of(below, speaks);
    };
    auto& sounds = Sounds::Get();
    return speaks(window->contentItem()) && sounds.MusicMixer()->Volume() == AudioMixer::silentVolume &&
           sounds.TutorialMixer()->Volume() == AudioMixer::fullVolume;
}

// Compares the two items' ancestors from the root down and decides at the first pair that differs.
// Both must hang from the same root, since the siblings are asked of a shared parent.
bool Journey::DrawnAbove(const QQuickItem* upper, const QQuickItem* lower)
{
    const auto line = [](const QQuickItem* item) {
        QList<const QQuickItem*> ancestors;
        for (; item; item = item->parentItem())
            ancestors.prepend(item);
        return ancestors;
    };
    const auto above = line(upper);
    const auto below = line(lower);
    qsizetype at = 0;
    while (at < above.size() && at < below.size() && above[at] == below[at])
        ++at;
    // One item holds the other, or they are the same: `upper` counts as above when it is inside
    // `lower` or is `lower` itself.
    if (at == above.size() || at == below.size())
        return at == below.size();
    const QQuickItem* mine = above[at];
    const QQuickItem* theirs = below[at];
    // Only the z of the diverging ancestors counts: an item of z 0 in a panel of z 1 is above an
    // item of z 9 in a sibling panel of z 0.
    if (mine->z() != theirs->z())
        return mine->z() > theirs->z();
    // At equal z, Qt Quick draws later siblings over earlier ones.
    const auto siblings = mine->parentItem()->childItems();
    return siblings.indexOf(mine) > siblings.indexOf(theirs);
}

// Moves the parts of `shape` together over the screen in steps of 4 and tells whether some place
// keeps them all clear of `avoided`. The parts keep their distances from one another, and their
// coordinates may be negative.
bool Journey::RoomFor(const QList<QRectF>& shape, const QList<QRectF>& avoided, QSizeF screen)
{
    const double margin = 4;
    QRectF bounds;
    for (const QRectF& part : shape)
        bounds |= part;
    const QRectF inside = QRectF(QPointF(), screen).adjusted(margin, margin, -margin, -margin);
    // The offsets start where the bounds, not the origin, meet the margin: a shape from x = -10 to
    // 40 on a screen 100 wide is tried from left = 14 to 54.
    for (double top = inside.top() - bounds.top(); top + bounds.bottom() <= inside.bottom(); top += 4)
        for (double left = inside.left() - bounds.left(); left + bounds.right() <= inside.right();
             left += 4) {
            const auto clear = [&](const QRectF& part) {
                // Growing the part keeps it a margin away from what it avoids.
                const QRectF placed = part.translated(left, top).adjusted(-margin, -margin, margin, margin);
                return std::ranges::none_of(avoided,
                                            [&](const QRectF& rect) { return rect.intersects(placed); });
            };
            if (std::ranges::all_of(shape, clear))
                return true;
        }
    return false;
}

// Needs a tutorial on screen. Tries its current step in two languages on three screens; placement
// failures are recorded without stopping, so one run reports all six cases.
void Journey::ExpectTutorialCardClear(const QStringList& onScreen)
{
    const auto rectOf = [](const QQuickItem* item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    };
    // The Tutorial object is a direct child of the item that holds the one named "tutorial".
    const auto* tutorial =
        See("tutorial")->parentItem()->findChild<Tutorial*>({}, Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(tutorial);
    const auto& steps = tutorial->StepList();
    const qsizetype shown = tutorial->CurrentIndex();
    auto& languages = LanguageManager::Get();
    const int language = languages.CurrentLang();
    // In Hebrew the card stands in the corners that French leaves.
    for (const int shownIn : {Constants::LANGFR, Constants::LANGIT})
        for (const QSize screen : {squareScreen, standardScreen, wideScreen}) {
            languages.SetLanguage(shownIn);
            Resize(screen);
            Step(0.2);
            const QString where = QString("%1 step %2 in %3 at %4x%5")
                                      .arg(tutorial->tutoID)
                                      .arg(shown)
                                      .arg(languages.CurrentLangName())
                                      .arg(screen.width())
                                      .arg(screen.height());
            const QRectF card = rectOf(See("tutorialText"));
            QList<QRectF> avoided;
            // Later steps count too: the card must not hide a control that the child will soon
            // need. Hidden or empty targets have no place to protect.
            for (qsizetype index = shown; index < steps.size(); ++index) {
                const QQuickItem* target = steps[index]->target;
                if (!target || !target->isVisible() || target->width() <= 0)
                    continue;
                avoided << rectOf(target);
                if (card.intersects(rectOf(target)))
                    ADD_FAILURE() << where.toStdString() << ": the card covers the control of step " << index;
            }
            // What the step speaks of beside its target stays in view wherever the screen leaves the card, in
            // any of its shapes and with its end button, a place clear of it all; elsewhere the card covers
            // little of it.
            QList<QRectF> content;
            for (const QQuickItem* item : steps[shown]->Content())
                content << rectOf(item);
            avoided << content;
            const QRectF end = rectOf(See("tutorialEnd"));
            double covered = 0;
            double whole = 0;
            for (const QRectF& rect : std::as_const(content)) {
                // The intersection of rectangles that do not meet is empty, so it adds 0.
                covered += (rect & card).width() * (rect & card).height() +
                           (rect & end).width() * (rect & end).height();
                whole += rect.width() * rect.height();
            }
            if (covered > 0) {
                // The shapes are sizes in the card's own units, the other rectangles are in the
                // scene's: a card 400 wide shown 600 wide gives 1.5, and a shape 300 wide becomes
                // 450.
                const double scale = card.width() / See("tutorialText")->width();
                const bool endOnLeft = end.center().x() < card.center().x();
                bool room = false;
                for (const char* shape : {"across", "narrow", "column"}) {
                    const QSizeF size = See("tutorial")->property(shape).toSizeF() * scale;
                    QRectF button = end.translated(-card.topLeft());
                    // A button on the right follows the card's right edge: from a card 600 wide to
                    // a shape 450 wide it moves by -150. On the left it keeps its offset.
                    if (!endOnLeft)
                        button.translate(size.width() - card.width(), 0);
                    room = room || RoomFor({QRectF(QPointF(), size), button}, avoided, QSizeF(screen));
                }
                // With room elsewhere, any covering fails. Without it, a tenth is allowed: of
                // 20000 square units, 1500 covered pass and 2500 fail.
                if (room || covered > whole / 10)
                    ADD_FAILURE() << where.toStdString() << ": the card covers "
                                  << std::lround(100 * covered / whole) << "% of what its step speaks of "
                                  << QDebug::toString(QList{card, end} + content).toStdString();
            }
            for (const QString& name : onScreen) {
                QQuickItem* item = Find(name);
                if (!item) {
                    ADD_FAILURE() << where.toStdString() << ": no " << name.toStdString() << " on screen";
                    continue;
                }
                // An item that draws nothing itself is only a frame, and the card may stand in its
                // gaps, so its shown children are checked instead.
                QList parts{item};
                if (const auto children = ItemTree::ShownChildren(item);
                    !item->flags().testFlag(QQuickItem::ItemHasContents) && !children.isEmpty())
                    parts = children;
                for (const QQuickItem* part : std::as_const(parts))
                    if (rectOf(part).intersects(card) || rectOf(part).intersects(end))
                        ADD_FAILURE()
                            << where.toStdString() << ": the card meets " << name.toStdString() << " "
                            << QDebug::toString(QList{card, end, rectOf(part)}).toStdString();
            }
            // The card holds its whole text, or whole pages of it (a Hebrew font stands a pixel out of its
            // lines), and a hint stands whole on screen, off the text.
            const QQuickItem* words = See("tutorialWords");
            const QRectF page = rectOf(words->parentItem());
            // Only the part of the words inside the page is visible; with several pages the rest
            // is rightly cut off, so the whole text must fit only when there is a single page.
            const QRectF text = rectOf(words) & page;
            const QRectF screenRect{QPointF(), QSizeF(screen)};
            if (!card.adjusted(2, 2, -2, -2).contains(text) ||
                (tutorial->PageCount() == 1 && !page.adjusted(-2, -2, 2, 2).contains(rectOf(words))))
                ADD_FAILURE() << where.toStdString() << ": the card cuts its text "
                              << QDebug::toString(QList{card, text, page, rectOf(words)}).toStdString()
                              << tutorial->PageCount();
            if (const QQuickItem* hint = Find("tutorialHint");
                hint && (!screenRect.contains(rectOf(hint)) || rectOf(hint).intersects(text)))
                ADD_FAILURE()
                    << where.toStdString() << ": the hint is off screen or over the text "
                    << QDebug::toString(QList{card, text, rectOf(hint), rectOf(words), page}).toStdString();
            // The hand's fingertip is at the edge of what the step speaks of, wherever that is on screen.
            const QQuickItem* target = steps[shown]->target;
            // A target partly off screen is left out, as the hand may have no place at its edge.
            if (target && target->isVisible() && screenRect.contains(rectOf(target))) {
                const QRectF hand = rectOf(See("tutorialPointer"));
                EXPECT_TRUE(hand.adjusted(-2, -2, 2, 2).intersects(rectOf(target)) && !hand.intersects(card))
                    << where.toStdString() << ": the hand points elsewhere";
            }
            // HasFailure covers the whole test so far, so after a first failure the remaining
            // cases are pictured as well. The copy is needed because replace changes its string in
            // place.
            if (testing::Test::HasFailure())
                Shot("tutorial-misplaced-" + QString(where).replace(' ', '-'));
        }
    // The caller gets its language back, but always the standard screen, whatever size it had
    // before.
    languages.SetLanguage(language);
    Resize(standardScreen);
    Step(0.2);
}

void Journey::Quit()
{
    // Closing comes first, while the app that owns the window still exists.
    Close();
    m_app.reset();
}
