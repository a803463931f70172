#pragma once

#include <QPointer>
#include <QQuickWindow>

/// What is known of one pointer. Positions are the window's.
struct PointerEventData {
    QPointF position;
    QPointer<QQuickWindow> window;

    /// The button or toggle that is held down, if any.
    QQuickItem* SelectedObject() const;
};

/// Watches the window's input, whichever item takes it, for the components that react to the whole screen.
class ExtendedStandaloneInputModule : public QObject
{
    Q_OBJECT

public:
    /// The mouse, or the first finger.
    static constexpr int primaryPointer = -1;

    ExtendedStandaloneInputModule();
    static ExtendedStandaloneInputModule& Get();
    static PointerEventData& GetPointerEventData(int pointerId) { return Get().m_pointers[pointerId]; }

    /// The back key does nothing while any of these guards lives.
    [[nodiscard]] std::shared_ptr<void> BlockBackKey() const { return m_backKeyGuard; }

signals:
    /// The platform's back key, or Escape.
    void backPressed();
    /// These come just before the items get the event.
    void pointerPressed(QPointF position);
    void pointerMoved(QPointF position);
    void pointerReleased(QPointF position);

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    void Track(QQuickWindow* window, const QPointerEvent& event);

    std::map<int, PointerEventData> m_pointers;
    std::shared_ptr<void> m_backKeyGuard = std::make_shared<int>();
};
