#include "shell/tutorials/TutorialPlacement.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

double Covered(QRectF rect, const QList<QRectF>& controls)
{
    double covered = 0;
    for (const QRectF& control : controls) {
        const QRectF common = rect.intersected(control);
        covered += common.width() * common.height();
    }
    return covered;
}

bool Touches(QRectF rect, const QList<QRectF>& controls)
{
    return std::ranges::any_of(controls, [&](const QRectF& control) { return rect.intersects(control); });
}

} // namespace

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
    const auto keeps = [&](double left) { return !Touches(box.translated(left - box.x(), 0), keep); };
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

double TutorialPlacement::ColumnTop(QSizeF area, QSizeF column)
{
    return std::max(topOffset, (area.height() - column.height()) / 2);
}

TutorialPlacement::Text TutorialPlacement::TextAt(QSizeF area, QRectF target, QSizeF box,
                                                  TutorialStep::TextPosition wanted,
                                                  const QList<QRectF>& keep, const QList<QRectF>& controls,
                                                  QSizeF column, bool mirrored)
{
    const auto side = TextSide(area, target, box, wanted);
    const QRectF firstBox = TextBox(area, box, side);
    const Text first{side, TextLeft(area, firstBox, target, keep), firstBox.top()};
    const QRectF around = target.isEmpty() ? QRectF() : target.adjusted(-gap, -gap, gap, gap);
    // With the end button, which stands out over a top corner.
    const auto withEnd = [&](const Text& place) {
        const QRectF rect{{place.left, place.top}, place.beside ? column : box};
        return mirrored ? rect.adjusted(-sideMargin, -sideMargin, 0, 0)
                        : rect.adjusted(0, -sideMargin, sideMargin, 0);
    };
    const auto clearsTarget = [&](const Text& place) {
        return around.isEmpty() ||
               !QRectF({place.left, place.top}, place.beside ? column : box).intersects(around);
    };
    if (controls.isEmpty() && clearsTarget(first) && Covered(withEnd(first), keep) == 0)
        return first;
    std::vector places{first};
    for (const auto each : {side, side == TutorialStep::Top ? TutorialStep::Bottom : TutorialStep::Top})
        for (const double left :
             {(area.width() - box.width()) / 2, sideMargin, area.width() - sideMargin - box.width()})
            places.push_back({each, left, TextBox(area, box, each).top()});
    if (!column.isEmpty()) {
        // The side nearer the target first, so that the text stands by what it speaks of.
        // Nearer the edge on the side where the end button does not stand out.
        std::array lefts{mirrored ? sideMargin : edgeMargin,
                         area.width() - (mirrored ? edgeMargin : sideMargin) - column.width()};
        if (!target.isEmpty() && target.center().x() > area.width() / 2)
            std::ranges::reverse(lefts);
        // Centred from top to bottom, else just below or just above the target, where a form leaves no room,
        // else against the bottom or the top, below or above a title beside the form.
        const double highest = topOffset;
        const double lowest = std::max(highest, area.height() - bottomOffset - column.height());
        std::vector tops{ColumnTop(area, column)};
        if (!target.isEmpty()) {
            tops.push_back(std::clamp(target.bottom() + gap, highest, lowest));
            tops.push_back(std::clamp(target.top() - gap - column.height(), highest, lowest));
        }
        tops.push_back(lowest);
        tops.push_back(highest);
        for (const double top : tops)
            for (const double left : lefts)
                places.push_back({TutorialStep::Top, left, top, true});
    }
    // Never over the target; then as little as can be of what is kept clear, and of the other controls.
    const Text* best = nullptr;
    std::pair<double, double> least;
    for (const auto& place : places) {
        if (!clearsTarget(place))
            continue;
        const QRectF rect = withEnd(place);
        const std::pair covered{Covered(rect, keep), Covered(rect, controls)};
        if (!best || covered < least) {
            best = &place;
            least = covered;
        }
    }
    return best ? *best : first;
}

TutorialPlacement::Pointer TutorialPlacement::PointerAt(QSizeF area, QRectF target, QRectF text, double size,
                                                        const QList<QRectF>& controls)
{
    const QPointF centre = target.center();
    const Pointer above{{centre.x() - size / 2, target.top() - size, size, size}, 0};
    const Pointer below{{centre.x() - size / 2, target.bottom(), size, size}, 180};
    const Pointer left{{target.left() - size, centre.y() - size / 2, size, size}, -90};
    const Pointer right{{target.right(), centre.y() - size / 2, size, size}, 90};
    const bool wide = target.width() > 5 * target.height() && target.height() < size;
    const std::array places =
        wide ? std::array{left, right, above, below} : std::array{above, below, left, right};
    const QRectF screen{QPointF(), area};
    const Pointer* offText = nullptr;
    const Pointer* onScreen = nullptr;
    for (const auto& place : places) {
        if (!screen.contains(place.rect))
            continue;
        if (!place.rect.intersects(text)) {
            if (!Touches(place.rect, controls))
                return place;
            if (!offText)
                offText = &place;
        }
        if (!onScreen)
            onScreen = &place;
    }
    if (offText)
        return *offText;
    // Over the text rather than over the target, which a place beside it never covers.
    if (onScreen)
        return *onScreen;
    Pointer inside = places[0];
    inside.rect.moveTop(std::clamp(inside.rect.top(), 0.0, area.height() - size));
    inside.rect.moveLeft(std::clamp(inside.rect.left(), 0.0, area.width() - size));
    return inside;
}
