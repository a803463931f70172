/*
 * Restores a jigsaw's progress from arbitrary text, clamps its groups, checks the count of
 * remaining pieces and runs a save and a reset. One puzzle is cut at the first input and serves
 * the later ones too, which spares cutting it again.
 */
#include "FuzzTarget.h"

#include "jigsaw/cutting/PuzzleGenerator_Runtime.h"
#include "platform/Settings.h"

// The input is what a jigsaw of 4 × 3 pieces stores: the pieces at home, a line break, and those away.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Device();
    static const std::shared_ptr<PuzzleController> puzzle = [] {
        PuzzleGenerator_Runtime generator;
        generator.SetKnob("img/jigsaw/classic");
        generator.SetCentered(true);
        generator.cols = 4;
        generator.rows = 3;
        QImage picture(400, 300, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        return generator.CreatePuzzleFromImage(picture, {});
    }();

    const QString text = QString::fromUtf8(fuzz::Bytes(data, size));
    // Text "a\nb\nc" stores "a" as the pieces at home and "b\nc" as the positions, so the second
    // part may span several lines.
    Settings::Get().SetString("P", text.section('\n', 0, 0));
    Settings::Get().SetString("P_Positions", text.section('\n', 1));
    puzzle->LoadProgress("P");
    puzzle->TryToClampAllGroups();
    // Four columns by three rows make 12 pieces, the upper bound whatever the text claims.
    FUZZ_EXPECT(puzzle->remainingPieces() >= 0 && puzzle->remainingPieces() <= 12);
    (void)puzzle->IsAssembled();
    puzzle->SaveProgress("P");
    puzzle->ResetProgress("P");
    return 0;
}
