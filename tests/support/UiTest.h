#pragma once

#include "support/PlatformTest.h"

#include <QQuickItem>
#include <QQuickWindow>

/// Drives a real window with real input events, so that a covered or disabled control cannot be pressed.
///
/// A control's `name` is its accessible name, the text key of that name, or its `objectName`. Of several that
/// are on screen, the one drawn last is meant. What a test cannot go on without throws when it is missing.
class UiTest : public PlatformTest
{
protected:
    static constexpr QSize standardScreen{1280, 800};
    static constexpr QSize squareScreen{1024, 768};
    static constexpr QSize wideScreen{1600, 720};

    /// Drops the shot that an earlier failure of this test left, so that one seen is of this run.
    UiTest();
    ~UiTest() override { Close(); }
    void Restart() override;

    /// Shows a QML file, TEST_FOLDER "/Board.qml", filling an `AppWindow`.
    QQuickItem* Load(const QString& path, const QVariantMap& properties = {});
    /// The same from text. QtQuick and the modules up to Pavira.Ui are imported already.
    QQuickItem* LoadQml(const QByteArray& source);
    /// Drives a window that someone else has made.
    void Drive(QQuickWindow* driven);
    void Close();

    /// The first object of the type, visible or not; with a name, the one that has that `objectName`.
    template <class T>
    T* Get(const QString& objectName = {}) const
    {
        return static_cast<T*>(Get(T::staticMetaObject, objectName));
    }

    /// The control if it is visible now, or null.
    QQuickItem* Find(const QString& name) const;
    bool IsShown(const QString& name) const { return Find(name); }
    /// Waits until the control is visible and at rest, and scrolls it into view.
    QQuickItem* See(const QString& name);
    void WaitUntilGone(const QString& name);

    /// In window coordinates; `at` runs from (0, 0), the item's top left, to (1, 1).
    static QPoint PointOf(const QQuickItem* item, QPointF at = {0.5, 0.5});
    void Tap(const QString& name) { Tap(PointOf(See(name))); }
    void Tap(QPoint point);
    void Press(QPoint point);
    /// Moves the pressed pointer, one step each frame.
    void MoveTo(QPoint point, int steps = 10);
    void Release();
    void Drag(QPoint from, QPoint to, int steps = 10);
    /// Two fingers either side of `centre`, from one distance apart to another, while it moves by `shift`.
    void Pinch(QPoint centre, int fromSpan, int toSpan, QPoint shift = {});
    /// Taps the field and replaces its text.
    void Type(const QString& name, const QString& text);
    void PressKey(Qt::Key key);
    void PressBack() { PressKey(Qt::Key_Escape); }

    void Resize(QSize size);
    /// Draws a frame now, which also settles the layout.
    void Render();
    /// Saves build/shots/<name>.png: the window, or only the part that `only` covers.
    QImage Shot(const QString& name, const QQuickItem* only = nullptr);
    /// Saves the screen in French, English and Hebrew, at 4:3 and at 20:9.
    void Shots(const QString& name);

    QQuickWindow* window = nullptr;
    /// Set while a test means the driver to give up: the shot it leaves is then `stopped-<test>.png`, so that
    /// `failed-` names only real failures.
    bool stopIsExpected = false;

private:
    QQuickItem* Show(const QByteArray& source, const QUrl& url, const QVariantMap& properties);
    QObject* Get(const QMetaObject& type, const QString& objectName) const;
    [[noreturn]] void GiveUp(const QString& reason);

    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_ownWindow;
    std::unique_ptr<QObject> m_content;
    QPoint m_pointer;
};
