/*
 * Shows QML in a real window and drives it as a user would, with mouse, touch and keys. Loading
 * closes what was there, builds a fresh engine and window, and puts the content into the window's
 * page; from then on the other methods work on `window`, which has to be set before they are
 * called. Items are found by name in the live scene, and waiting steps the test's clock until they
 * come to rest. A step that cannot be done ends the test with an exception, in most cases after a
 * picture of the window is saved.
 */
#include "support/UiTest.h"

#include "localisation/Constants.h"
#include "localisation/LanguageManager.h"
#include "platform/Files.h"
#include "platform/QmlRuntime.h"

#include <QFile>
#include <QTest>

namespace {

constexpr int frameMs = 16;

// The attached accessibility object is a child of its item. An ignored one is passed over, and an
// item without one has an empty name.
QString AccessibleName(const QQuickItem* item)
{
    for (const auto* child : item->children()) {
        if (child->inherits("QQuickAccessibleAttached") && !child->property("ignored").toBool())
            return child->property("name").toString();
    }
    return {};
}

// Searches from front to back, and children before their parent. A hidden or fully transparent
// item rules out everything below it.
QQuickItem* Topmost(QQuickItem* item, const QStringList& names)
{
    if (!item->isVisible() || item->opacity() == 0)
        return nullptr;
    auto children = item->childItems();
    // Siblings of equal z keep their order, in which the later lies in front. With A at z 0, B at
    // 1 and C at 0, the order becomes A, C, B, and the loop visits B, C, A.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (auto* found = Topmost(*child, names))
            return found;
    }
    return names.contains(item->objectName()) || names.contains(AccessibleName(item)) ? item : nullptr;
}

/// Delegates are not among their parent's `children()`, nor components among its `childItems()`.
QObject* Search(QObject* object, const QMetaObject& type, const QString& objectName)
{
    if (type.cast(object) && (objectName.isEmpty() || object->objectName() == objectName))
        return object;
    QObjectList below = object->children();
    if (const auto* item = qobject_cast<QQuickItem*>(object)) {
        for (auto* child : item->childItems()) {
            // Those whose QObject parent is this object are in the list already.
            if (child->parent() != object)
                below << child;
        }
    }
    for (auto* child : below) {
        if (auto* found = Search(child, type, objectName))
            return found;
    }
    return nullptr;
}

/// Changes for as long as the item moves or fades.
std::pair<QPointF, double> PoseOf(const QQuickItem* item)
{
    double opacity = 1;
    for (const auto* ancestor = item; ancestor; ancestor = ancestor->parentItem())
        opacity *= ancestor->opacity();
    return {item->mapToScene(item->boundingRect().center()), opacity};
}

void ScrollIntoView(const QQuickItem* item)
{
    // Goes from the innermost view outwards, so that each outer view measures where the item lies
    // after the inner ones have scrolled.
    for (auto* view = item->parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable") || !view->property("interactive").toBool())
            continue;
        const QPointF centre = item->mapToItem(view, item->boundingRect().center());
        // Moves only when the centre lies outside the view, and then to its middle: in a view 400
        // wide, a centre at 500 adds 300 to the offset and ends at 200.
        const auto scroll = [view](const char* offset, double position, double extent) {
            if (position < 0 || position >= extent)
                view->setProperty(offset, view->property(offset).toDouble() + position - extent / 2);
        };
        scroll("contentX", centre.x(), view->width());
        scroll("contentY", centre.y(), view->height());
    }
}

} // namespace

namespace {

/// Empty outside a test: the benchmarks drive the app without one.
QString TestName()
{
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    // A parameterised test's name holds a slash.
    return test ? QString(test->name()).replace('/', '-') : QString();
}

} // namespace

UiTest::UiTest()
{
    // Removes the pictures of an earlier run, so that one found afterwards belongs to this run.
    if (const QString test = TestName(); !test.isEmpty())
        for (const char* outcome : {"failed-", "stopped-"})
            QFile::remove(QString(SHOTS_FOLDER "/") + outcome + test + ".png");
}

void UiTest::Restart()
{
    // The window and its engine go before the platform that they run on.
    Close();
    PlatformTest::Restart();
}

QQuickItem* UiTest::Load(const QString& path, const QVariantMap& properties)
{
    return Show(Files::Read(path).value_or({}), QUrl::fromLocalFile(path), properties);
}

QQuickItem* UiTest::LoadQml(const QByteArray& source)
{
    // The imports add no line break, so errors in the source keep its own line numbers.
    const QByteArray imports = "import QtQuick; import Pavira.Platform; import Pavira.Foundation; "
                               "import Pavira.Localisation; import Pavira.Ui; ";
    return Show(imports + source, QUrl::fromLocalFile(folder.filePath("Inline.qml")), {});
}

QQuickItem* UiTest::Show(const QByteArray& source, const QUrl& url, const QVariantMap& properties)
{
    Close();
    LanguageManager::Get();
    m_engine = QmlRuntime::MakeEngine();
    QQmlComponent frame(m_engine.get());
    frame.setData(
        "import QtQuick; import Pavira.Ui; AppWindow { Item { objectName: 'page'; anchors.fill: parent } }",
        QUrl("qrc:/Frame.qml"));
    m_ownWindow.reset(frame.create());
    if (!m_ownWindow)
        GiveUp(frame.errorString());
    Drive(qobject_cast<QQuickWindow*>(m_ownWindow.get()));

    QQmlComponent component(m_engine.get());
    component.setData(source, url);
    // Creation pauses here, so that parent, size and properties are set before completion handlers
    // run.
    m_content.reset(component.beginCreate(m_engine->rootContext()));
    auto* content = qobject_cast<QQuickItem*>(m_content.get());
    if (!content)
        GiveUp(component.errorString());
    auto* page = Get<QQuickItem>("page");
    content->setParentItem(page);
    content->setSize(page->size());
    // With the content as context, the connection ends when the content is deleted.
    QObject::connect(page, &QQuickItem::widthChanged, content, [=] { content->setWidth(page->width()); });
    QObject::connect(page, &QQuickItem::heightChanged, content, [=] { content->setHeight(page->height()); });
    component.setInitialProperties(content, properties);
    component.completeCreate();
    if (component.isError())
        GiveUp(component.errorString());
    Pump();
    return content;
}

void UiTest::Drive(QQuickWindow* driven)
{
    window = driven;
    if (!window || !QTest::qWaitForWindowExposed(window, 30'000))
        GiveUp("The window did not open");
    // Typed keys reach an item only while its window is active.
    window->requestActivate();
    if (!QTest::qWaitForWindowActive(window, 30'000))
        GiveUp("The window did not get the focus");
}

// The reverse of the order of creation: the objects need their engine until they are gone.
// `window` owns nothing, so it is only cleared.
void UiTest::Close()
{
    window = nullptr;
    m_content.reset();
    m_ownWindow.reset();
    m_engine.reset();
}

// Looks once, without waiting, first among the items and then among the window's other objects.
// Hidden items count too, unlike in `Find`.
QObject* UiTest::Get(const QMetaObject& type, const QString& objectName) const
{
    for (QObject* root : std::initializer_list<QObject*>{window->contentItem(), window}) {
        if (auto* found = Search(root, type, objectName))
            return found;
    }
    throw std::runtime_error(QString("There is no %1 %2").arg(type.className(), objectName).toStdString());
}

// The name may be an object name, an accessible name or the key of a localised text. Gives null
// when nothing visible matches.
QQuickItem* UiTest::Find(const QString& name) const
{
    return Topmost(window->contentItem(), {name, LanguageManager::Get().GetText(name)});
}

QQuickItem* UiTest::See(const QString& name)
{
    // Something that bobs for ever is as much at rest as it will be.
    constexpr int framesToRest = 90;
    QQuickItem* item = nullptr;
    std::pair<QPointF, double> pose;
    double posedAt = -1;
    int frames = 0;
    const bool seen = WaitFor([&] {
        // `WaitFor` also asks while background work holds the clock. Two looks at the same moment
        // would pass for an item at rest.
        if (Clock::Get().RealTime() == posedAt && frames > 0)
            return false;
        posedAt = Clock::Get().RealTime();
        item = Find(name);
        frames = item ? frames + 1 : 0;
        // The exchange stores the new pose and gives the previous one to compare. An item that
        // slides until the fifth look and has not moved by the sixth is accepted there; one that
        // never rests is accepted at the 91st.
        return item &&
               ((std::exchange(pose, PoseOf(item)) == PoseOf(item) && frames > 2) || frames > framesToRest);
    });
    if (seen) {
        Render();
        // Drawing also delivers events, which may have replaced or deleted the item.
        item = Find(name);
    }
    if (!item)
        GiveUp('"' + name + "\" is not on screen");
    // `Find` does not check positions, so the item may lie outside the view that scrolls it.
    ScrollIntoView(item);
    return item;
}

void UiTest::WaitUntilGone(const QString& name)
{
    if (!WaitFor([&] { return !IsShown(name); }))
        GiveUp('"' + name + "\" is still on screen");
}

// `at` is a share of the item's size: (0.5, 0.5) on an item of 200 × 50 at (10, 20) gives (110,
// 45).
QPoint UiTest::PointOf(const QQuickItem* item, QPointF at)
{
    return item->mapToScene({item->width() * at.x(), item->height() * at.y()}).toPoint();
}

void UiTest::Tap(QPoint point)
{
    Press(point);
    Release();
}

void UiTest::Press(QPoint point)
{
    // The scene goes on beyond the window's edges, where a finger never lands.
    if (!QRect({}, window->size()).contains(point))
        GiveUp(QString("(%1, %2) is off the screen").arg(point.x()).arg(point.y()));
    m_pointer = point;
    QTest::mousePress(window, Qt::LeftButton, {}, point);
    Step();
}

void UiTest::MoveTo(QPoint point, int steps)
{
    // `Release` lets go at the pointer's last place, so it is kept up to date here. From (0, 0) to
    // (80, 0) in 4 steps, the moves go to 20, 40, 60 and 80.
    const QPoint from = std::exchange(m_pointer, point);
    for (int step = 1; step <= steps; ++step) {
        QTest::mouseMove(window, from + (point - from) * (double(step) / steps), frameMs);
        Step();
    }
}

void UiTest::Release()
{
    QTest::mouseRelease(window, Qt::LeftButton, {}, m_pointer);
    Pump();
}

void UiTest::Drag(QPoint from, QPoint to, int steps)
{
    Press(from);
    MoveTo(to, steps);
    Release();
}

void UiTest::Pinch(QPoint centre, int fromSpan, int toSpan, QPoint shift)
{
    constexpr int steps = 8;
    static auto* const screen = QTest::createTouchDevice();
    const auto finger = [&](int side, int step) {
        const double share = double(step) / steps;
        // The fingers lie side by side around a centre that moves along. Halfway from a span of
        // 100 to 200, each is 75 from a centre that has made half the shift.
        return centre + shift * share + QPoint(side * int(std::lerp(fromSpan, toSpan, share)) / 2, 0);
    };

    // The sequence is sent when the temporary dies at the end of the statement, so both fingers
    // travel in one event.
    QTest::touchEvent(window, screen).press(0, finger(-1, 0)).press(1, finger(1, 0));
    for (int step = 1; step <= steps; ++step) {
        QTest::qWait(20);
        QTest::touchEvent(window, screen).move(0, finger(-1, step)).move(1, finger(1, step));
        Render(); // Touch moves are held back until the next frame.
        Step();
    }
    QTest::touchEvent(window, screen).release(0, finger(-1, steps)).release(1, finger(1, steps));
    Step();
}

void UiTest::Type(const QString& name, const QString& text)
{
    Tap(name);
    // The new text replaces the old, which is selected and deleted first.
    QTest::keySequence(window, QKeySequence::SelectAll);
    PressKey(Qt::Key_Backspace);
    // Sent as text without a key code, so letters that no key stands for can be typed too.
    for (const QChar letter : text)
        QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(letter), {});
    Pump();
}

void UiTest::PressKey(Qt::Key key)
{
    QTest::keyClick(window, key);
    Pump();
}

void UiTest::Resize(QSize size)
{
    window->resize(size);
    // The window system answers a resize later; a picture taken before that would show the old
    // size.
    if (!QTest::qWaitFor([&] { return window->contentItem()->size() == size; }, 30'000))
        GiveUp("The window kept its size");
    Render();
}

void UiTest::Render()
{
    Pump();
    // Qt Quick draws a frame in answer to this event. Sending it delivers it before the call
    // returns, which is also why it may live on the stack.
    QEvent frame(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(window, &frame);
}

QImage UiTest::Shot(const QString& name, const QQuickItem* only)
{
    Render();
    QImage picture = window->grabWindow();
    if (only) {
        // The picture counts device pixels, the item logical ones: at a scale of 2, an area of 50
        // × 30 at (10, 20) is cut out as 100 × 60 at (20, 40).
        const qreal scale = picture.width() / qreal(window->width());
        const QRectF area = only->mapRectToScene(only->boundingRect());
        picture = picture.copy(QRectF(area.topLeft() * scale, area.size() * scale).toAlignedRect());
    }
    QDir().mkpath(SHOTS_FOLDER);
    // PNG loses nothing at any setting; a higher value only means less compression and quicker
    // saving.
    constexpr int lightCompression = 80;
    picture.save(SHOTS_FOLDER "/" + name + ".png", nullptr, lightCompression);
    return picture;
}

// Takes six pictures, three languages on each of two screens, then puts back the language and size
// it found.
void UiTest::Shots(const QString& name)
{
    auto& languages = LanguageManager::Get();
    const int language = languages.CurrentLang();
    const QSize size = window->size();
    for (const QSize screen : {squareScreen, wideScreen}) {
        Resize(screen);
        for (const int shown : {Constants::LANGFR, Constants::LANGEN, Constants::LANGIT}) {
            languages.SetLanguage(shown);
            Shot(name + '-' + languages.CurrentLangName() + (screen == wideScreen ? "-20x9" : "-4x3"));
        }
    }
    languages.SetLanguage(language);
    Resize(size);
}

// Never returns, and callers count on that: they go on to use what they have just checked.
void UiTest::GiveUp(const QString& reason)
{
    if (window)
        Shot((stopIsExpected ? "stopped-" : "failed-") + TestName());
    throw std::runtime_error(reason.toStdString());
}
