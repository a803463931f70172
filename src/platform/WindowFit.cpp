#include "platform/WindowFit.h"

#include <algorithm>
#include <cmath>

QRect WindowFit::OnScreen(QRect window, QRect available, QMargins frame)
{
    const QRect room = available.marginsRemoved(frame);
    if (room.contains(window))
        return window;
    if (window.width() <= room.width() && window.height() <= room.height()) {
        // Moved in whole, by as little as it takes: a screen unplugged can leave it beyond every screen.
        window.moveLeft(std::clamp(window.left(), room.left(), room.left() + room.width() - window.width()));
        window.moveTop(std::clamp(window.top(), room.top(), room.top() + room.height() - window.height()));
        return window;
    }
    QSize size = window.size().boundedTo(room.size());
    // Only the side that makes the shape too narrow or too wide gives way.
    const double shape = double(size.width()) / size.height();
    if (shape < narrowest)
        size.setHeight(int(std::floor(size.width() / narrowest)));
    else if (shape > widest)
        size.setWidth(int(std::floor(size.height() * widest)));
    // An odd pixel left over goes to the right or the bottom.
    return {room.topLeft() + QPoint((room.width() - size.width()) / 2, (room.height() - size.height()) / 2),
            size};
}
