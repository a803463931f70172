#include "shell/tutorials/TutorialPlacement.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <tuple>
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
                                                  TutorialStep::TextPosition wanted, const Around& around,
                                                  QSizeF column, bool mirrored, QSizeF narrow, End end)
{
    const auto side = TextSide(area, target, box, wanted);
    const QRectF firstBox = TextBox(area, box, side);
    const Text first{side, TextLeft(area, firstBox, target, around.keep), firstBox.top()};
    const QRectF spared = target.isEmpty() ? QRectF() : target.adjusted(-gap, -gap, gap, gap);
    const auto rectOf = [&](const Text& place) {
        return QRectF({place.left, place.top}, place.beside ? column : place.narrow ? narrow : box);
    };
    // What a place covers of `rects`, with the end button where it stands out over the top corner.
    const auto covered = [&](const Text& place, const QList<QRectF>& rects) {
        const QRectF rect = rectOf(place);
        const double centre = mirrored ? rect.left() + end.inset : rect.right() - end.inset;
        const double out = end.size / 2 - end.inset;
        const QRectF above{centre - end.size / 2, rect.top() - out, end.size, out};
        const QRectF beside{mirrored ? rect.left() - out : rect.right(), rect.top(), out, end.size - out};
        return Covered(rect, rects) + Covered(above, rects) + Covered(beside, rects);
    };
    const auto clearsTarget = [&](const Text& place) {
        return spared.isEmpty() || !rectOf(place).intersects(spared);
    };
    if (around.controls.isEmpty() && clearsTarget(first) && covered(first, around.keep) == 0 &&
        covered(first, around.content) == 0)
        return first;
    const auto other = side == TutorialStep::Top ? TutorialStep::Bottom : TutorialStep::Top;
    std::vector places{first};
    const std::array acrossLefts{(area.width() - box.width()) / 2, sideMargin,
                                 area.width() - sideMargin - box.width()};
    for (const auto each : {side, other})
        for (const double left : acrossLefts)
            places.push_back({each, left, TextBox(area, box, each).top()});
    // The side nearer the target first, so that the text stands by what it speaks of.
    // Nearer the edge on the side where the end button does not stand out.
    std::array columnLefts{mirrored ? sideMargin : edgeMargin,
                           area.width() - (mirrored ? edgeMargin : sideMargin) - column.width()};
    if (!target.isEmpty() && target.center().x() > area.width() / 2)
        std::ranges::reverse(columnLefts);
    if (!column.isEmpty()) {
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
            for (const double left : columnLefts)
                places.push_back({TutorialStep::Top, left, top, true});
    }
    // Just below or above what the step speaks of, else against the top or the bottom, nearer the edges than
    // the places above: over the top row, say, with the end button still on screen.
    const auto nextTo = [&](QSizeF size) {
        const double highest = end.size / 2 - end.inset + gap;
        const double lowest = std::max(highest, area.height() - gap - size.height());
        std::vector<double> tops;
        if (!around.content.isEmpty())
            tops = {highest, lowest};
        for (const QRectF& part : around.content) {
            tops.push_back(std::clamp(part.bottom() + gap, highest, lowest));
            tops.push_back(std::clamp(part.top() - gap - size.height(), highest, lowest));
        }
        return tops;
    };
    const auto sideOf = [&](double top, QSizeF size) {
        return top + size.height() / 2 < area.height() / 2 ? TutorialStep::Top : TutorialStep::Bottom;
    };
    for (const double top : nextTo(box))
        for (const double left : acrossLefts)
            places.push_back({sideOf(top, box), left, top});
    if (!column.isEmpty())
        for (const double top : nextTo(column))
            for (const double left : columnLefts)
                places.push_back({TutorialStep::Top, left, top, true});
    // Last, the narrower box along the top or the bottom, which may pass between the target and what is kept
    // clear where nothing else does: across the middle, against either side, or just beside the target.
    if (!narrow.isEmpty()) {
        std::vector tops{TextBox(area, narrow, side).top(), TextBox(area, narrow, other).top()};
        std::ranges::copy(nextTo(narrow), std::back_inserter(tops));
        std::vector lefts{(area.width() - narrow.width()) / 2, sideMargin,
                          area.width() - sideMargin - narrow.width()};
        if (!target.isEmpty()) {
            const double rightmost = std::max(sideMargin, area.width() - sideMargin - narrow.width());
            lefts.push_back(std::clamp(target.right() + gap, sideMargin, rightmost));
            lefts.push_back(std::clamp(target.left() - gap - narrow.width(), sideMargin, rightmost));
        }
        for (const double top : tops)
            for (const double left : lefts)
                places.push_back({sideOf(top, narrow), left, top, false, true});
    }
    // Never over the target; then as little as can be of what is kept clear, of what the step speaks of, and
    // of the other controls. The narrower box only where no place of full size clears the first two.
    const auto bestOf = [&](bool narrowToo) {
        const Text* best = nullptr;
        std::tuple<double, double, double> least;
        for (const auto& place : places) {
            if ((place.narrow && !narrowToo) || !clearsTarget(place))
                continue;
            const std::tuple score{covered(place, around.keep), covered(place, around.content),
                                   covered(place, around.controls)};
            if (!best || score < least) {
                best = &place;
                least = score;
            }
        }
        return std::pair{best, least};
    };
    auto [best, least] = bestOf(false);
    if (!best || std::get<0>(least) > 0 || std::get<1>(least) > 0)
        best = bestOf(true).first;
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
