/*
 * Turns points and pieces about a pivot and runs the glide that carries a piece to its target.
 * Move stores the glide; the caller then feeds elapsed seconds to Advance, which changes the
 * position until it drops the glide.
 */
#include "jigsaw/rules/PuzzlePiece.h"

#include <QTransform>

#include <cmath>

QPointF Turned(QPointF vector, double degrees)
{
    return degrees == 0 ? vector : QTransform().rotate(degrees).map(vector);
}

double SignedAngle(double degrees)
{
    // 270 becomes 270 - 360 * ceil(0.25) = -90, while -180 becomes 180, so a half turn has one
    // value.
    return degrees - 360 * std::ceil((degrees - 180) / 360);
}

QRectF PuzzlePiece::Bounds() const
{
    return (angle == 0 ? shape : QTransform().rotate(angle).mapRect(shape)).translated(position);
}

void PuzzlePiece::TurnAround(QPointF pivot, double degrees)
{
    position = pivot + Turned(position - pivot, degrees);
    angle = SignedAngle(angle + degrees);
}

void PuzzlePiece::Move(QPointF target, double movementTime, bool endsAtHome)
{
    glide = Glide{target, movementTime, endsAtHome};
    // A zero step ends the glide at once when the target is within 0.1 units.
    Advance(0);
}

void PuzzlePiece::Advance(double seconds)
{
    constexpr double nearEnoughSquared = 0.01;
    if (!glide)
        return;

    const QPointF away = position - glide->target;
    if (QPointF::dotProduct(away, away) <= nearEnoughSquared) {
        position = glide->target;
        assembled = assembled || glide->endsAtHome;
        glide.reset();
        return;
    }
    // One step of a critically damped spring, exact for any frame time.
    const double stiffness = 2 / glide->smoothTime;
    const double decay = std::exp(-stiffness * seconds);
    const QPointF drift = (glide->velocity + stiffness * away) * seconds;
    position = glide->target + (away + drift) * decay;
    glide->velocity = (glide->velocity - stiffness * drift) * decay;
}
