#pragma once

#include <QImage>
#include <QRectF>

#include <memory>
#include <optional>

class PuzzlePieceGroup;

// The board is measured in world units with y pointing up, so a QRectF's top() is its lower edge here.
// Angles are degrees, counter-clockwise.

QPointF Turned(QPointF vector, double degrees);
/// The same angle within (-180, 180].
double SignedAngle(double degrees);

/// One piece: where it belongs, what it looks like, and where it lies.
struct PuzzlePiece {
    QRectF Bounds() const;
    QSizeF Size() const { return shape.size(); }
    /// From the piece's position to the middle of its picture.
    QPointF GetPieceCenterOffset() const { return Bounds().center() - position; }
    QPointF CellCenter() const { return position + Turned({cell.width() / 2, -cell.height() / 2}, angle); }
    void TurnAround(QPointF pivot, double degrees);

    /// Starts a glide. One that ends at home leaves the piece assembled.
    void Move(QPointF target, double movementTime, bool endsAtHome);
    void Advance(double seconds);
    bool IsGliding() const { return glide.has_value(); }
    /// Where it lies, or will when its glide has ended.
    QPointF Destination() const { return glide ? glide->target : position; }
    void Assemble() { assembled = true; }
    void Disassemble() { assembled = false; }

    struct Glide {
        QPointF target;
        double smoothTime;
        bool endsAtHome;
        QPointF velocity;
    };

    int id = 0;
    QPoint gridPosition;   ///< Column and row.
    QPointF startPosition; ///< Its home, from the puzzle's origin: the top left corner of its cell.
    QSizeF cell;
    QRectF shape; ///< What its picture covers, tabs included, from its position when unturned.
    QImage texture;
    QImage mask; ///< Its outline, shared with every piece of the same edges.

    QPointF position;
    double depth = 0;
    double angle = 0;
    /// In place: it shows neither rim nor shadow.
    bool assembled = true;
    std::shared_ptr<PuzzlePieceGroup> group;
    std::optional<Glide> glide;
};
