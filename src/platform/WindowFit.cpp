#include "platform/WindowFit.h"

#include <cmath>

QRect WindowFit::OnScreen(QRect window, QRect available, QMargins frame)
{
    const QRect room = available.marginsRemoved(frame);
    if (window.width() <= room.width() && window.height() <= room.height())
        return window;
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
