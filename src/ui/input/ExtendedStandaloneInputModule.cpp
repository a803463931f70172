/*
 * Filters the whole application's events, so it sees them before their receivers do. Pointer
 * events are recorded, signalled and passed on, while the back key is signalled and goes no
 * further.
 */
#include "ui/input/ExtendedStandaloneInputModule.h"

#include "platform/Platform.h"
#include "ui/ItemTree.h"

QQuickItem* PointerEventData::SelectedObject() const
{
    if (!window)
        return nullptr;
    for (auto* item : ItemTree::Of(window->contentItem())) {
        if (ItemTree::IsButton(item) && item->property("pressed").toBool())
            return item;
    }
    return nullptr;
}

ExtendedStandaloneInputModule::ExtendedStandaloneInputModule()
{
    QCoreApplication::instance()->installEventFilter(this);
}

ExtendedStandaloneInputModule& ExtendedStandaloneInputModule::Get()
{
    return Platform::Get().Service<ExtendedStandaloneInputModule>();
}

bool ExtendedStandaloneInputModule::eventFilter(QObject* receiver, QEvent* event)
{
    // Not qobject_cast: a QML window that is half destroyed would still pass it.
    auto* window = receiver->isWindowType() ? dynamic_cast<QQuickWindow*>(receiver) : nullptr;
    if (!window)
        return false;
    // Qt sends a plain press along with a double click, so tracking both would report one press
    // twice.
    if (event->isPointerEvent() && event->type() != QEvent::MouseButtonDblClick)
        Track(window, *static_cast<QPointerEvent*>(event));
    if (event->type() != QEvent::KeyPress)
        return false;

    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Escape && key->key() != Qt::Key_Back)
        return false;
    // A count of 1 is the module's own reference; each guard handed out adds one. Holding the key
    // down signals just once.
    if (!key->isAutoRepeat() && m_backKeyGuard.use_count() == 1)
        emit backPressed();
    // Swallowed even when blocked or repeated, so that no item acts on it.
    return true;
}

void ExtendedStandaloneInputModule::Track(QQuickWindow* window, const QPointerEvent& event)
{
    if (event.pointCount() == 0 || event.type() == QEvent::Wheel)
        return;
    const QEventPoint& point = event.points().first();
    // Stored before the signals, so that their receivers find the current window and position.
    m_pointers[primaryPointer] = {point.scenePosition(), window};

    // Touch events have no button and count as primary. A press of any other mouse button is
    // reported as a move.
    const bool primary = !event.isSinglePointEvent() ||
                         static_cast<const QSinglePointEvent&>(event).button() == Qt::LeftButton;
    if (primary && point.state() == QEventPoint::Pressed)
        emit pointerPressed(point.scenePosition());
    else if (primary && point.state() == QEventPoint::Released)
        emit pointerReleased(point.scenePosition());
    else
        emit pointerMoved(point.scenePosition());
}
