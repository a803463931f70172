/*
 * Fills the settings from a JSON object, loads the history of one fill picture from them and
 * checks that its pointer fits its elements. The keys are then removed, because the settings
 * outlive the call and the next input must not read them.
 */
#include "FuzzTarget.h"

#include "drawing/fill_forms/DataManager.h"
#include "platform/Settings.h"

#include <QJsonDocument>

using namespace Zult::FillForms;

// The input is the settings file: a JSON object whose keys are those that the fill pictures store.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Device();
    Settings& settings = Settings::Get();
    const QJsonObject stored = QJsonDocument::fromJson(fuzz::Bytes(data, size)).object();
    for (auto value = stored.begin(); value != stored.end(); ++value) {
        if (value->isDouble())
            settings.SetFloat(value.key(), value->toDouble());
        else
            settings.SetString(value.key(), value->toString());
    }

    History history;
    history.owner = settings.GetString("Album1-Shape2-HistoryOwner");
    DataManager::LoadHistory(1, 2, history);
    // A pointer of -1 is allowed and is the sole value an empty history can have; with three
    // elements it runs from -1 to 2.
    FUZZ_EXPECT(history.pointer >= -1 && history.pointer < qsizetype(history.elements.size()));

    for (auto value = stored.begin(); value != stored.end(); ++value)
        settings.DeleteKey(value.key());
    return 0;
}
