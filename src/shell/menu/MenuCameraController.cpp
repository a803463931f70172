/*
 * Moves the camera either by a glide, advanced in Update, or by a drag from Grab through Drag.
 * Both end in MoveTo, which refuses steps beyond the landscape's ends. A glide takes precedence:
 * while one runs, grabs and drags move nothing.
 */
#include "shell/menu/MenuCameraController.h"

#include "platform/Clock.h"

#include <QQuickWindow>

namespace {

bool Coincide(const QVector3D& a, const QVector3D& b)
{
    return (a - b).lengthSquared() < 1e-10;
}

QQuickItem* TopmostControlAt(QQuickItem* item, const QPointF& point)
{
    const bool inside = item->contains(item->mapFromScene(point));
    if (!item->isVisible() || !item->isEnabled() || (item->clip() && !inside))
        return nullptr;
    auto children = item->childItems();
    // The sort is stable, so among equal z the later child wins: A, B, C with z 0, 1, 0 are tried
    // as B, C, A. Children are searched even when the point is outside an unclipped parent, since
    // they may reach beyond it.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (auto* hit = TopmostControlAt(*child, point))
            return hit;
    }
    return inside && item->acceptedMouseButtons().testFlag(Qt::LeftButton) ? item : nullptr;
}

} // namespace

void MenuCameraController::SetCameraPos(const QVector3D& pTargetPos)
{
    // Update divides by the distance to the target, which must therefore not be zero.
    if (Coincide(m_position, pTargetPos))
        return;
    m_glide = Glide{m_position, pTargetPos, Clock::Get().Time()};
    SetUpdating(true);
}

void MenuCameraController::SetCameraPos(const QString& pAxis, double pValue)
{
    const auto axis = QStringList{"x", "y", "z"}.indexOf(pAxis);
    if (axis < 0)
        return;
    QVector3D target = m_position;
    target[int(axis)] = float(pValue);
    SetCameraPos(target);
}

void MenuCameraController::Update()
{
    const auto [start, end, startTime] = *m_glide;
    // The share of the way covered: 0.5 s at speed 400 over 800 units gives 0.25. From 1 on, the
    // exact end is used.
    const double t = (Clock::Get().Time() - startTime) * speed / start.distanceToPoint(end);
    if (!MoveTo(t < 1 ? start + (end - start) * float(t) : end) || t >= 1) {
        m_glide.reset();
        SetUpdating(false);
    }
}

void MenuCameraController::Grab(const QPointF& pointer)
{
    m_pointer = pointer;
    m_origin.reset();
    if (IsActive() && !m_glide && IsHitByRaycast2D(pointer, hitZone))
        m_origin = MousePos();
}

void MenuCameraController::Drag(const QPointF& pointer)
{
    m_pointer = pointer;
    if (!m_origin || m_glide)
        return;
    // Keeps the grabbed world point under the pointer: grabbed 200 left of the centre with the
    // camera at 0, then dragged to the centre, it puts the camera at -200.
    const QVector3D difference = MousePos() - m_position;
    MoveTo({m_origin->x() - difference.x(), 0, m_position.z()});
}

QVector3D MenuCameraController::MousePos() const
{
    return m_position + QVector3D(Item()->mapFromScene(m_pointer) - Item()->boundingRect().center());
}

bool MenuCameraController::IsHitByRaycast2D(const QPointF& point, QQuickItem* zone)
{
    const auto* hit = zone->window() ? TopmostControlAt(zone->window()->contentItem(), point) : nullptr;
    return hit && (hit == zone || zone->isAncestorOf(hit));
}

bool MenuCameraController::MoveTo(const QVector3D& newPos)
{
    // Counts as allowed, or a glide away from an end would stop on a first frame in which no time
    // has passed.
    if (Coincide(newPos, m_position))
        return true;
    // Judged from where the camera stands now: with only the left marker in view, just moves to
    // the right pass.
    const bool atLeft = IsInView(outerLeft);
    const bool atRight = IsInView(outerRight);
    const bool allowed = (atLeft && newPos.x() > m_position.x()) ||
                         (atRight && newPos.x() < m_position.x()) || (!atLeft && !atRight);
    if (allowed)
        Assign(m_position, newPos, &MenuCameraController::positionChanged);
    return allowed;
}

bool MenuCameraController::IsInView(const QQuickItem* marker) const
{
    return marker->mapRectToItem(Item(), marker->boundingRect()).intersects(Item()->boundingRect());
}
