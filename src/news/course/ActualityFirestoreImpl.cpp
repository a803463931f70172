/*
 * Builds the news list from the course's ordered game ids, the games that point to that course and
 * the download URLs of their files. Each game goes to the positions that its id has in the order,
 * so the sequence in which the query returns the games does not matter.
 */
#include "news/course/ActualityFirestoreImpl.h"

#include "cloud/FirebaseSetup.h"
#include "localisation/LanguageManager.h"
#include "news/Log.h"
#include "news/course/NewsReaders.h"
#include "platform/Deployment.h"

namespace {

Task<QString> DownloadUrl(FirebaseStorage* storage, QString path)
{
    co_return co_await storage->GetReference(path).GetDownloadUrl();
}

/// The item with its files' URLs, or the first lookup that failed.
Task<ActualityData> Complete(FirebaseStorage* storage, NewsReaders::ActualityDraft draft)
{
    ActualityData item = draft.item;
    // ReadActuality sets the cover's path in each draft it returns, so it is not tested; the other
    // two paths are empty for none.
    const auto cover = co_await DownloadUrl(storage, draft.coverPath);
    if (!cover)
        co_return cover.error();
    item.coverURL = *cover;
    if (!draft.pdfPath.isEmpty()) {
        const auto pdf = co_await DownloadUrl(storage, draft.pdfPath);
        if (!pdf)
            co_return pdf.error();
        item.pdfURL = *pdf;
    }
    if (!draft.audioPath.isEmpty()) {
        const auto audio = co_await DownloadUrl(storage, draft.audioPath);
        if (!audio)
            co_return audio.error();
        item.medias << MediaData("audio", *audio);
    }
    co_return item;
}

// Marked as available, because ActualityLoader passes over items that are not and would show
// nothing of this text.
ActualityData Placeholder()
{
    const LanguageManager& texts = LanguageManager::Get();
    return {texts.GetText("news_placeholder_title"),
            texts.GetText("news_placeholder_text"),
            true,
            {},
            {},
            {},
            {}};
}

Task<QList<ActualityData>> Read(Firestore* db, FirebaseStorage* storage, QString courseId)
{
    const auto course = co_await db->Collection("Courses").Document(courseId).Get();
    if (!course)
        co_return course.error();
    QStringList order;
    // A course that does not exist leaves the order empty, which ends in an empty list and not in
    // an error.
    if (course->exists) {
        const auto listed = NewsReaders::ReadOrder(*course);
        if (!listed)
            co_return listed.error();
        order = *listed;
    }

    // One default item for each listed id. With the order a, b, a the list starts with three, and
    // game a later fills indexes 0 and 2.
    QList<ActualityData> items(order.size());
    const auto fail = [&](const Error& error) -> Result<QList<ActualityData>> {
        if (items.isEmpty())
            return error;
        qCWarning(logNews).noquote() << "The news list stops short:" << error;
        items[0] = Placeholder();
        return items;
    };

    const auto games = co_await db->Collection("Games").WhereEqualTo("courseId", courseId).Get();
    if (!games)
        co_return fail(games.error());
    for (const DocumentSnapshot& game : *games) {
        // A game that the course does not list is not shown, so it need not be read either.
        if (!order.contains(game.id))
            continue;
        const auto draft = NewsReaders::ReadActuality(game);
        if (!draft)
            co_return fail(Error{"The news " + game.id + " cannot be read: " + draft.error().message});
        const auto item = co_await Complete(storage, *draft);
        if (!item)
            co_return fail(item.error());
        // The search goes on after a match, since an id may be listed more than once.
        for (qsizetype i = 0; i < order.size(); ++i) {
            if (order[i] == game.id)
                items[i] = *item;
        }
    }
    co_return items;
}

} // namespace

ActualityFirestoreImpl::ActualityFirestoreImpl()
    : NewsCoursesId(Deployment::Get().newsCourseId), db(FirebaseSetup::db), storage(FirebaseSetup::storage)
{
}

Task<QList<ActualityData>> ActualityFirestoreImpl::GetActualityDataListAsync()
{
    // Read takes its arguments by value, so the task does not refer back to this object.
    return Read(db, storage, NewsCoursesId);
}
