/*
 * Writes a fill history to the settings as text under flat keys and reads it back. Saving and
 * loading build their keys with the same two helpers, so the two must change together. The owner
 * string is stored beside the elements, and loading compares it first, so the caller has to set
 * `owner` beforehand. Regions are not stored, so a loaded element has an empty one until its fill
 * is replayed or redone.
 */
#include "drawing/fill_forms/DataManager.h"

#include "drawing/Log.h"
#include "platform/Settings.h"

namespace Zult::FillForms {

namespace {

QString Prefix(int album, int shape)
{
    return QString("Album%1-Shape%2").arg(album).arg(shape);
}

QString ElementPrefix(const QString& prefix, int index)
{
    return prefix + "-Element" + QString::number(index);
}

QString ColorToString(QRgb color)
{
    return QString("%1,%2,%3,%4").arg(qRed(color)).arg(qGreen(color)).arg(qBlue(color)).arg(qAlpha(color));
}

// Empty text, as from a missing key, gives the origin without a warning.
QPointF StringToVector2(const QString& text)
{
    bool hasX = false, hasY = false;
    const QPointF point(text.section(',', 0, 0).toDouble(&hasX), text.section(',', 1, 1).toDouble(&hasY));
    if (hasX && hasY)
        return point;
    if (!text.isEmpty())
        qCWarning(logDrawing) << "A stored position cannot be read:" << text;
    return {};
}

// Damaged text gives 0, which Region::IsBorder() counts as a border, so it is never filled over.
QRgb StringRGBA32ToColor(const QString& text)
{
    std::array<uint, 4> channels{};
    for (int i = 0; i < 4 && !text.isEmpty(); ++i) {
        bool isNumber = false;
        channels[i] = text.section(',', i, i).toUInt(&isNumber);
        if (!isNumber || channels[i] > 255) {
            qCWarning(logDrawing) << "A stored colour cannot be read:" << text;
            return 0;
        }
    }
    return qRgba(channels[0], channels[1], channels[2], channels[3]);
}

} // namespace

void DataManager::SaveHistory(int album, int shape, const History& history)
{
    Settings& settings = Settings::Get();
    const QString prefix = Prefix(album, shape);
    settings.SetString(prefix + "-HistoryOwner", history.owner);
    settings.SetInt(prefix + "-HistoryPointer", history.pointer);
    // Elements of a longer, older history keep their keys, but this size stops loading from
    // reaching them.
    settings.SetInt(prefix + "-HistorySize", int(history.elements.size()));
    for (int index = 0; const HistoryElement& element : history.elements) {
        const QString key = ElementPrefix(prefix, index++);
        const QPointF point = element.position;
        settings.SetString(key + "-position",
                           QString("%1,%2").arg(point.x(), 0, 'g', 7).arg(point.y(), 0, 'g', 7));
        settings.SetString(key + "-oldColor", ColorToString(element.oldColor));
        settings.SetString(key + "-newColor", ColorToString(element.newColor));
    }
    settings.Save();
}

void DataManager::LoadHistory(int album, int shape, History& history)
{
    const Settings& settings = Settings::Get();
    const QString prefix = Prefix(album, shape);
    // Reset() leaves `owner` alone, so the comparison below still has it.
    history.Reset();
    if (settings.GetString(prefix + "-HistoryOwner") != history.owner)
        return;

    // Each element has keys of its own: a size beyond their number is damage, and would take the memory.
    const int size =
        int(std::clamp<qsizetype>(settings.GetInt(prefix + "-HistorySize"), 0, settings.KeyCount()));
    for (int index = 0; index < size; ++index) {
        const QString key = ElementPrefix(prefix, index);
        history.elements.push_back({.position = StringToVector2(settings.GetString(key + "-position")),
                                    .newColor = StringRGBA32ToColor(settings.GetString(key + "-newColor")),
                                    .oldColor = StringRGBA32ToColor(settings.GetString(key + "-oldColor"))});
    }
    // A damaged pointer stays within the elements: with 3 of them a stored 5 becomes 2, and with
    // none the range shrinks to -1.
    history.pointer = std::clamp(settings.GetInt(prefix + "-HistoryPointer", -1), -1, size - 1);
}

} // namespace Zult::FillForms
