/*
 * Cuts a picture into the largest puzzle and takes three ratios from it: the cutting time and the
 * time of a joining drop, both over the decoding of the same picture from JPEG, and the heap that
 * the puzzle adds over the picture's own bytes. Each figure builds a Workbench of its own.
 */
#include "Figure.h"
#include "jigsaw/cutting/PuzzleGenerator_Runtime.h"
#include "platform/Platform.h"

#include <QBuffer>
#include <QImageReader>
#include <QTemporaryDir>

#include <malloc.h>

namespace {

// 35 × 35 makes 1225 pieces, enough for the 2 × 600 that the drop needs.
constexpr int side = 35;

/// One of the app's own pictures at 2048 × 2048, and a generator set to the largest grid.
struct Workbench {
    Workbench()
    {
        QImageReader reader(":/img/meadow.svg");
        reader.setScaledSize({2048, 2048});
        picture = reader.read().convertedTo(QImage::Format_RGB32);
        generator.SetKnob("img/jigsaw/classic");
        generator.cols = generator.rows = side;
    }

    double JpegDecodingSeconds() const
    {
        QBuffer jpeg;
        picture.save(&jpeg, "JPEG");
        return SecondsFor([&] { QImage::fromData(jpeg.data(), "JPEG"); });
    }

    QTemporaryDir folder;
    Platform platform{Platform::Folders::Under(folder.path())};
    QImage picture;
    PuzzleGenerator_Runtime generator;
};

double HeapBytes()
{
    // Large blocks are mapped outside the arenas and counted only in hblkhd.
    const auto heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd);
}

const Figure cut("jigsaw-cut", 8, [] {
    Workbench bench;
    // Clear runs untimed before each turn, so no cut pays for removing the puzzle before it.
    return SecondsFor([&] { bench.generator.CreatePuzzleFromImage(bench.picture); },
                      [&] { bench.generator.Clear(); }) /
           bench.JpegDecodingSeconds();
});

const Figure memory("jigsaw-memory", 3, [] {
    Workbench bench;
    const double before = HeapBytes();
    bench.generator.CreatePuzzleFromImage(bench.picture);
    return (HeapBytes() - before) / double(bench.picture.sizeInBytes());
});

const Figure drop("jigsaw-drop", 1, [] {
    constexpr int groupSize = 600;
    Workbench bench;
    PuzzleController& puzzle = *bench.generator.CreatePuzzleFromImage(bench.picture);
    QPointF target;
    double time = 0;

    const auto holdOneBesideTheOther = [&] {
        // One shift for ids 0 to 599 and another for 600 to 1199: pieces fit within their group,
        // while the groups stand 50 apart.
        for (int id = 0; id < 2 * groupSize; ++id)
            puzzle.MovePiece(id, puzzle.pieces[id].startPosition + QPointF(id < groupSize ? 50 : 100, 0),
                             false, 0);
        puzzle.TryToClampAllGroups();
        const QPointF grip = puzzle.pieces[groupSize].CellCenter();
        puzzle.ProcessPuzzle(grip, true, 0, {++time});
        // Piece 600 is to land at its start plus 50.1, which is 0.1 from an exact fit. Held at its
        // start plus 100, it makes the pointer travel -49.9.
        target = grip + puzzle.pieces[groupSize].startPosition + QPointF(50.1, 0) -
                 puzzle.pieces[groupSize].position;
    };
    const double seconds =
        SecondsFor([&] { puzzle.ProcessPuzzle(target, false, 0, {time}); }, holdOneBesideTheOther);
    if (puzzle.HolderOf(puzzle.pieces[0]).size() != 2 * groupSize)
        qFatal("The groups did not join");
    return seconds / bench.JpegDecodingSeconds();
});

} // namespace
