#pragma once

#include "jigsaw/rules/PuzzlePieceGroup.h"
#include "jigsaw/rules/PuzzleSettings.h"

#include <QColor>
#include <QList>
#include <QRandomGenerator>
#include <QVarLengthArray>

enum class PuzzleState { None, DragPiece, ReturnPiece, DropPiece, RotatePiece, PuzzleAssembled };

/// The picture that shows behind the pieces.
struct PuzzleBackground {
    QImage image;
    QRectF area; ///< From the puzzle's origin.
    QColor color = Qt::white;
};

/// What the rules need to know of the moment.
struct PuzzleFrame {
    double time = 0;
    double deltaTime = 0;
    bool touch = false; ///< The pointer is a finger.
};

/// One jigsaw and its rules. They are spread over PuzzleController.cpp (play), PuzzleLayout.cpp (scattering)
/// and PuzzleProgress.cpp (saving).
class PuzzleController : public PuzzleSettings
{
public:
    // Play

    /// Picks up, drags, turns, puts down and joins; reports what happened.
    PuzzleState ProcessPuzzle(QPointF pointer, bool dragInput, double rotationDirection, PuzzleFrame frame);
    /// Moves the gliding pieces on.
    void Advance(double seconds);
    bool IsGliding() const;
    bool IsAssembled() const;
    int remainingPieces() const { return int(movedPieces.size()); }
    const PuzzlePiece* GetCurrentPiece() const
    {
        return m_currentPiece < 0 ? nullptr : &pieces[m_currentPiece];
    }
    /// How far the held pieces lean: the x and y parts of their rotation's quaternion.
    QPointF Tilt() const { return m_tilt; }
    /// Of overlapping pieces, the one that left home last; -1 when there is none.
    int GetPointedPieceId(QPointF pointer, bool onlyMoved) const;
    bool IsPieceInPlace(int id, double distance, double rotation) const;

    /// A time of 0 places the piece at once; a negative one means `movementTime`.
    void MovePiece(int id, QPointF target, bool useLocalSpace, double time);
    /// Sends a piece home; with a negative id, a loose one at random.
    void ReturnPiece(int id, double time);
    void ReturnCurrentPiece(double time);
    void ReturnAll(double time);
    /// Joins all the neighbours that lie in fit.
    void TryToClampAllGroups();
    /// The pieces away from home that are in no group.
    QList<int> UngroupedPieces() const;

    QVarLengthArray<int, 4> NeighboursOf(int id) const;
    /// The piece's group, or the piece alone.
    std::vector<int> HolderOf(const PuzzlePiece& piece) const;
    /// Both act on the piece's whole group.
    void Shift(const PuzzlePiece& piece, QPointF offset);
    void Turn(const PuzzlePiece& piece, QPointF pivot, double degrees);

    // Layout

    /// Call once, when `pieces` lie at home.
    void Prepare();
    /// Fits the tolerances and the scatter areas to the picture, whose pixels set the world's units, and to a
    /// board of that width over height that shows the whole play area.
    void ScaleToPicture(double boardAspect);
    void CalculateBounds();
    /// Scatters the pieces of the filter, or all.
    void DecomposePuzzle(bool allowForUnassembled, const std::optional<QList<int>>& filter = {});
    /// Scatters again the loose pieces that are away from home.
    void ShufflePuzzle();
    void ChangeHorizontalAreasSize(QVector3D size);
    /// Starts a taking-apart game: every piece counts as moved, and none moves.
    void NonrandomPuzzle();
    void SetPiecesActive(bool active) { piecesActive = active; }
    std::shared_ptr<PuzzleBackground> GenerateBackground(const QImage& image, bool adjustToPuzzle,
                                                         bool centerAnchoring);
    PuzzleAnchor SetAnchor(PuzzleAnchor anchor);
    /// Moves the whole jigsaw.
    void SetOrigin(QPointF origin);
    QPointF Origin() const { return m_origin; }
    /// Holds the picture and every place to which a piece can be scattered.
    QRectF PlayArea() const;

    // Progress, in the settings store

    void SaveProgress(const QString& saveKey) const;
    /// Progress that cannot be read is dropped.
    void LoadProgress(const QString& saveKey);
    void ResetProgress(const QString& saveKey);

    QString name;
    QSize grid;
    std::vector<PuzzlePiece> pieces; ///< Row by row from the top; the index is the id.
    QList<int> movedPieces;          ///< The pieces away from home, in the order in which they left it.
    QRectF puzzleBounds;             ///< The assembled picture.
    std::shared_ptr<PuzzleBackground> background;
    bool piecesActive = true;
    /// Where a loose piece's shadow falls, if it has one.
    std::optional<QPointF> shadowOffset;
    QColor shadowColor;
    /// Scattering takes its seed from here: the present millisecond, in the app.
    std::function<quint32()> seed = [] { return QRandomGenerator::global()->generate(); };

    bool enablePositionSaving = true;
    bool enablePiecesGroups = true;
    bool assembleInAnyPlace = false;
    bool changeOnlyRotation = false;
    bool fullyIn3D = false; ///< Depth counts in scattering and in the home test.
    double movementTime = 0.1;
    double rotationSpeed = 90;
    bool gradualRotation = false;
    double dragOffsetZ = 2;
    double dragTiltSpeed = 2;
    double mobileDragOffsetY = 0.5; ///< In piece heights.
    bool centerDraggedPiece = true;
    bool alternativeDragging = false; ///< One press picks up, the next puts down.
    double groupingDistance = 0.3;
    bool invertedRules = false;
    bool swapPuzzleMode = false;

private:
    bool PointerMovesPieces() const { return !changeOnlyRotation && !swapPuzzleMode; }
    QPointF HomeOf(const PuzzlePiece& piece) const { return m_origin + piece.startPosition; }
    QPointF HeldPosition() const;
    bool PickUp(QPointF pointer, double time);
    bool Exchange(QPointF pointer, double time);
    bool TurnHeld(double direction, PuzzleFrame frame);
    PuzzleState PutDown();
    void JoinNeighbours(const std::vector<int>& ids);
    void Dissolve(const PuzzlePiece& piece);
    void MarkMoved(int id);

    enum class Side { Left, Right, Top, Bottom };
    QList<Side> SidesInUse() const;
    /// The positions that a piece may take there.
    QRectF ScatterArea(Side side, const PuzzlePiece& piece) const;
    /// Where the piece's picture may lie there: the positions allowed, widened by its reach from its
    /// position.
    QRectF PictureArea(Side side, const PuzzlePiece& piece) const;
    /// Where the pictures of all these pieces may lie there.
    QRectF Region(Side side, const QList<int>& ids) const;
    QList<int> AllPieces() const;
    /// Sizes the areas of the sides beside the picture so that they and the picture fill the smallest board
    /// of that aspect on which every piece lies apart.
    void FitAreasToBoard(const QList<Side>& sides, double boardAspect);
    /// Spreads the pieces over the sides' areas, apart from each other where the areas have room for them.
    void Scatter(const QList<int>& ids, const QList<Side>& sides);
    void SwapAtRandom(const QList<int>& ids);
    void TurnAtRandom(PuzzlePiece& piece, bool inSteps);

    QRandomGenerator m_random = QRandomGenerator::securelySeeded();
    QPointF m_origin;
    int m_currentPiece = -1;
    QPointF m_pieceCenterOffset;
    QPointF m_oldPointerPosition;
    QPointF m_tilt;
    double m_timeToRotate = -1;
    double m_grabTime = -1;
    bool m_wasHeld = false;
};
