#pragma once

#include "jigsaw/cutting/PuzzleElement.h"
#include "jigsaw/rules/PuzzleController.h"
#include "platform/Behaviour.h"

/// Makes a jigsaw from a picture.
class PuzzleGenerator_Runtime : public Behaviour, public PuzzleSettings
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PuzzleGenerator)
    Q_PROPERTY(QString knob READ Knob WRITE SetKnob)
    Q_PROPERTY(int cols MEMBER cols NOTIFY gridChanged)
    Q_PROPERTY(int rows MEMBER rows NOTIFY gridChanged)
    Q_PROPERTY(bool centered READ IsCentered WRITE SetCentered)
    Q_PROPERTY(bool decomposeToRight MEMBER decomposeToRight)
    Q_PROPERTY(bool useShadows MEMBER useShadows)
    Q_PROPERTY(QColor shadowColor MEMBER shadowColor)

public:
    using Puzzle = std::shared_ptr<PuzzleController>;

    explicit PuzzleGenerator_Runtime(QObject* parent = nullptr);

    /// Fetches the picture, from the web or a "file://" address, and generates from it. A failure is logged.
    Task<Puzzle> CreateFromExternalImage(QString imagePath);
    /// Null, with a warning, when the picture cannot be cut. The settings are clamped and written back.
    Puzzle CreatePuzzleFromImage(const QImage& source, const QString& pictureName = {});
    /// The picture of the last generation, after scaling.
    QImage GetSourceImage() const { return m_image; }
    /// Lets go of the last generation's pictures.
    void Clear();

    /// Takes a packaged picture, such as "img/jigsaw/classic", as `subElement`.
    void SetKnob(const QString& resource);
    QString Knob() const { return m_knob; }
    bool IsCentered() const { return anchoring == PuzzleAnchor::Center; }
    void SetCentered(bool centered) { anchoring = centered ? PuzzleAnchor::Center : PuzzleAnchor::TopLeft; }

    QImage subElement; ///< Its alpha draws one tab that points up.
    int cols = 2;
    int rows = 2;
    double imageScale = 1;
    int elementBaseSize = 200;
    int pixelsPerUnit = 100;
    bool useShadows = false;
    QPointF shadowOffset{0.1, -0.1};
    QColor shadowColor{0, 0, 0, 128};

    std::vector<PuzzleElement> puzzleGrid;
    Puzzle puzzle; ///< Null from the start of a generation until it succeeds.

signals:
    void gridChanged();

private:
    Puzzle BuildPuzzle(const QString& pictureName) const;

    QString m_knob;
    QImage m_image;
};
