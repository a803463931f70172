/*
 * Stores a jigsaw's progress in the settings and restores it. One key lists the ids of pieces that
 * have not been moved; a second, kept only with position saving on, gives the moved ones their
 * place, depth and angle. Loading parses both texts completely before it touches a piece, so
 * malformed data leads to a full reset and not to a half-restored board.
 */
#include "jigsaw/Log.h"
#include "jigsaw/rules/PuzzleController.h"
#include "platform/Culture.h"
#include "platform/Settings.h"

#include <cmath>

namespace {

const QString positionsSuffix = "_Positions";

/// A piece's id and the numbers that follow it.
struct Entry {
    int id;
    QList<double> numbers;
};

/// Reads "id/a/b|id/a/b|", with either decimal separator.
std::optional<QList<Entry>> Parse(QString text, int numbersEach, qsizetype pieceCount)
{
    QStringList records = text.replace(',', '.').split('|');
    // Each record ends in "|", so the last part of a split is empty; anything left there is a
    // record cut short. An empty text passes and yields no entries.
    if (!records.takeLast().isEmpty())
        return std::nullopt;

    QList<Entry> entries;
    for (const QString& record : records) {
        const QStringList fields = record.split('/');
        bool readable = false;
        Entry entry{fields.first().toInt(&readable)};
        // The id is used as an index into the pieces later, so its range is checked here.
        if (!readable || entry.id < 0 || entry.id >= pieceCount || fields.size() != numbersEach + 1)
            return std::nullopt;
        for (const QString& field : fields.mid(1)) {
            entry.numbers << field.toFloat(&readable);
            // Text such as "nan" can parse as a number, yet would spoil a position.
            if (!readable || !std::isfinite(entry.numbers.last()))
                return std::nullopt;
        }
        entries << entry;
    }
    return entries;
}

} // namespace

void PuzzleController::SaveProgress(const QString& saveKey) const
{
    QString home;
    for (const auto& piece : pieces) {
        if (!movedPieces.contains(piece.id))
            home += QString::number(piece.id) + '|';
    }
    Settings::Get().SetString(saveKey, home);
    if (!enablePositionSaving)
        return;

    QString positions;
    for (const int id : movedPieces) {
        const PuzzlePiece& piece = pieces[id];
        positions += QString::number(id);
        // The destination is stored, so a piece saved in mid-glide is restored where it was
        // heading. An angle of -90 is written as 270, and SignedAngle turns it back on loading.
        for (const double number : {piece.Destination().x(), piece.Destination().y(), piece.depth,
                                    std::fmod(piece.angle + 360, 360)})
            positions += '/' + Culture::FormatNumber(float(number));
        positions += '|';
    }
    Settings::Get().SetString(saveKey + positionsSuffix, positions);
}

void PuzzleController::LoadProgress(const QString& saveKey)
{
    const auto& settings = Settings::Get();
    if (!settings.HasKey(saveKey)) {
        qCInfo(logJigsaw).noquote() << "No saved data found for: <i>" + saveKey + "</i>";
        return;
    }

    // With position saving off this stays empty and parses to no entries, so only the pieces at
    // home are restored.
    const QString positions =
        enablePositionSaving ? settings.GetString(saveKey + positionsSuffix) : QString();
    const auto home = Parse(settings.GetString(saveKey), 0, std::ssize(pieces));
    const auto away = Parse(positions, 4, std::ssize(pieces));
    if (!home || !away) {
        qCWarning(logJigsaw) << "The saved progress of" << saveKey << "is malformed and is dropped";
        ResetProgress(saveKey);
        return;
    }

    for (const auto& entry : *home)
        ReturnPiece(entry.id, 0);
    for (const auto& [id, numbers] : *away) {
        MovePiece(id, {numbers[0], numbers[1]}, false, 0);
        pieces[id].depth = numbers[2];
        pieces[id].angle = randomizeRotation ? SignedAngle(numbers[3]) : 0;
    }
    // No piece has the id -1, so the moves above leave none current.
    m_currentPiece = -1;
}

void PuzzleController::ResetProgress(const QString& saveKey)
{
    Settings::Get().DeleteKey(saveKey);
    Settings::Get().DeleteKey(saveKey + positionsSuffix);
    ReturnAll(0);
}
