#pragma once

#include "cloud/firestore/DocumentSnapshot.h"
#include "news/course/ActualityData.h"
#include "platform/Result.h"
#include "quiz/content/FileLink.h"
#include "quiz/records/Quiz.h"

/// Turns the news course's documents into news items. One that breaks its form gives the reason instead.
namespace NewsReaders {

/// A panel of the carousel, and the files whose download URLs it still lacks.
struct PanelDraft {
    std::shared_ptr<RoundData> round = std::make_shared<RoundData>();
    QString description;
    FileLinks files;
};

/// An item of the list, without the URLs of its files. An empty path means that there is no such file.
struct ActualityDraft {
    ActualityData item;
    QString coverPath;
    QString pdfPath;
    QString audioPath;
};

/// The text by which a course's `updatedAt` is compared with the last one seen; empty when it has none.
QString VersionMark(const FieldValue& updatedAt);

/// Lenient: absent fields are empty, and only what cannot be shown breaks the form.
Result<PanelDraft> ReadPanel(const DocumentSnapshot& game);

/// Strict: every field must be there with its type, and only `introPDF` and `introAudio` may be null.
Result<ActualityDraft> ReadActuality(const DocumentSnapshot& game);

/// The course's `gamesOrder`; the form is broken unless it is a list of texts.
Result<QStringList> ReadOrder(const DocumentSnapshot& course);

} // namespace NewsReaders
