#include "shell/tutorials/TutorialPlacement.h"

#include <algorithm>
#include <array>

QRectF TutorialPlacement::TextBox(QSizeF area, QSizeF box, TutorialStep::TextPosition side)
{
    const double top = side == TutorialStep::Top ? topOffset : area.height() - bottomOffset - box.height();
    return {(area.width() - box.width()) / 2, top, box.width(), box.height()};
}

TutorialStep::TextPosition TutorialPlacement::TextSide(QSizeF area, QRectF target, QSizeF box,
                                                       TutorialStep::TextPosition wanted)
{
    if (target.isEmpty())
        return wanted;
    const auto other = wanted == TutorialStep::Top ? TutorialStep::Bottom : TutorialStep::Top;
    const QRectF around = target.adjusted(-gap, -gap, gap, gap);
    if (TextBox(area, box, wanted).intersects(around) && !TextBox(area, box, other).intersects(around))
        return other;
    return wanted;
}

double TutorialPlacement::TextLeft(QSizeF area, QRectF box, QRectF target, const QList<QRectF>& keep)
{
    const double centred = (area.width() - box.width()) / 2;
    const auto keeps = [&](double left) {
        const QRectF placed = box.translated(left - box.x(), 0);
        return std::ranges::none_of(keep, [&](const QRectF& kept) { return placed.intersects(kept); });
    };
    // The side of the text was chosen for the target already: only what is kept clear moves it aside.
    if (keeps(centred))
        return centred;
    const auto clear = [&](double left) {
        const QRectF placed = box.translated(left - box.x(), 0);
        if (!target.isEmpty() && placed.intersects(target.adjusted(-gap, -gap, gap, gap)))
            return false;
        return keeps(left);
    };
    for (const double left : {sideMargin, area.width() - sideMargin - box.width()})
        if (clear(left))
            return left;
    return centred;
}

TutorialPlacement::Pointer TutorialPlacement::PointerAt(QSizeF area, QRectF target, QRectF text, double size)
{
    const QPointF centre = target.center();
    const Pointer above{{centre.x() - size / 2, target.top() - gap - size, size, size}, 0};
    const Pointer below{{centre.x() - size / 2, target.bottom() + gap, size, size}, 180};
    const Pointer left{{target.left() - gap - size, centre.y() - size / 2, size, size}, -90};
    const Pointer right{{target.right() + gap, centre.y() - size / 2, size, size}, 90};
    const bool wide = target.width() > 5 * target.height() && target.height() < size;
    const std::array places =
        wide ? std::array{left, right, above, below} : std::array{above, below, left, right};
    const QRectF screen{QPointF(), area};
    const Pointer* onScreen = nullptr;
    for (const auto& place : places) {
        if (!screen.contains(place.rect))
            continue;
        if (!place.rect.intersects(text))
            return place;
        if (!onScreen)
            onScreen = &place;
    }
    // Over the text rather than over the target, which a place beside it never covers.
    if (onScreen)
        return *onScreen;
    Pointer inside = places[0];
    inside.rect.moveTop(std::clamp(inside.rect.top(), 0.0, area.height() - size));
    inside.rect.moveLeft(std::clamp(inside.rect.left(), 0.0, area.width() - size));
    return inside;
}
