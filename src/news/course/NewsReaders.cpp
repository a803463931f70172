/*
 * Turns documents of the database into drafts for the carousel and the news list. The Read
 * functions work inside ReadForm and throw Form::Broken for a field they cannot accept, which
 * callers receive as the Result's error, so one bad field gives up the whole record. No file is
 * looked up here: ReadPanel leaves links that point at the texts to fill, ReadActuality leaves
 * paths, and the callers fetch the URLs.
 */
#include "news/course/NewsReaders.h"

#include "news/Log.h"
#include "quiz/content/Form.h"

using namespace NewsReaders;

namespace {

using Type = FieldValue::Type;

// Returns a reference into the given fields, so they must outlive its use. A null passes only with
// nullable set; a missing key fails either way.
const FieldValue& Expect(const Fields& fields, const QString& key, Type type, bool nullable = false)
{
    const auto found = fields.find(key);
    if (found == fields.end())
        throw Form::Broken(QString("\"%1\" is missing").arg(key));
    if (found->GetType() != type && !(nullable && found->IsNull()))
        throw Form::Broken(QString("\"%1\" is not of the expected type").arg(key));
    return *found;
}

QString ExpectText(const Fields& fields, const QString& key)
{
    return Expect(fields, key, Type::Text).ToText();
}

/// The `id` of a map that names a file of the bucket, or empty for a null.
QString FileId(const Fields& fields, const QString& key, bool nullable)
{
    const FieldValue& reference = Expect(fields, key, Type::Map, nullable);
    return reference.IsNull() ? QString() : ExpectText(reference.ToMap(), "id");
}

} // namespace

// The mark is meant to be compared for equality, not as a point in time. A timestamp gives its
// wire text, any other type its plain text; DoCheckNews takes an empty mark as no date.
QString NewsReaders::VersionMark(const FieldValue& updatedAt)
{
    if (updatedAt.GetType() == Type::Timestamp)
        return updatedAt.ToWire()["timestampValue"].toString();
    return updatedAt.ToText();
}

Result<PanelDraft> NewsReaders::ReadPanel(const DocumentSnapshot& game)
{
    return ReadForm([&] {
        const Form form(game.fields);
        PanelDraft draft;
        // The file links below hold addresses of texts in this round, so it must stay in place
        // until they are resolved.
        RoundData& round = *draft.round;
        round.name = form.RequiredText("name");
        // The introduction wins when both texts are there; the plain description is read only in
        // its absence.
        draft.description =
            form.RequiredText(form.Has("introDescription") ? "introDescription" : "description");
        for (const Form& entry : form.Maps("gameIntroMediaFiles")) {
            const QString type = entry.RequiredText("type");
            const QString url = entry.RequiredText("url");
            qCInfo(logNews).noquote() << "<color=red>========== type 1 : </color>" + type;
            // An entry of another type adds nothing to the page and is not an error.
            if (type == "image")
                round.images << url;
            else if (type == "video")
                round.videos << url;
        }
        // The download addresses carry access tokens, so they are not logged.
        qCInfo(logNews) << "QUIZ INTRO AUDIO: START";
        if (form.Has("introAudio")) {
            const Form sound = form.Map("introAudio");
            const QString type = sound.RequiredText("type");
            // The link below needs the part after the slash, which would be empty here.
            if (!type.contains('/'))
                throw Form::Broken("the type of \"introAudio\" is no MIME type");
            // The type "audio/mpeg" gives the suffix "$mpeg".
            draft.files << FileLink{"Audio/" + sound.RequiredText("id") + "/audio", &round.urlSound,
                                    "$" + type.section('/', 1, 1)};
        }
        qCInfo(logNews) << "QUIZ INTRO AUDIO: END";
        qCInfo(logNews) << "QUIZ INTRO PDF: START";
        // A PDF in the bucket goes before a web address. The address needs no lookup, so it is
        // stored at once and no link is added.
        if (form.Has("introPDF")) {
            draft.files << FileLink{"PDF/" + form.Map("introPDF").RequiredText("id") + "/pdf", &round.urlpdf};
        } else if (form.Has("introPDFUrl")) {
            round.urlpdf = form.Text("introPDFUrl");
            qCInfo(logNews).noquote() << "URL PDF INTRO: " + round.urlpdf;
        }
        qCInfo(logNews) << "QUIZ INTRO PDF: END";
        return draft;
    });
}

// Stricter than ReadPanel: each key read here must be present with its exact type. Only introPDF
// and introAudio may be null, and even they may not be missing.
Result<ActualityDraft> NewsReaders::ReadActuality(const DocumentSnapshot& game)
{
    return ReadForm([&] {
        const Fields& fields = game.fields;
        ActualityDraft draft;
        ActualityData& item = draft.item;
        item.title = ExpectText(fields, "name");
        item.description = ExpectText(fields, "introDescription");
        item.isAvailable = Expect(fields, "gameIsAvailableForKids", Type::Boolean).ToBool();
        item.webURL = ExpectText(fields, "introPDFUrl");
        for (const FieldValue& entry : Expect(fields, "gameIntroMediaFiles", Type::List).ToList()) {
            // Entries of a list have no key, so Expect cannot test them and the type is checked by
            // hand.
            if (entry.GetType() != Type::Map)
                throw Form::Broken("an entry of \"gameIntroMediaFiles\" is not a map");
            const Fields medium = entry.ToMap();
            item.medias << MediaData(ExpectText(medium, "type"), ExpectText(medium, "url"));
        }
        // An id of "a1" gives "Images/a1/image".
        draft.coverPath = "Images/" + FileId(fields, "coverImage", false) + "/image";
        // A null reference leaves the path empty, and Complete then skips the lookup.
        if (const QString pdf = FileId(fields, "introPDF", true); !pdf.isEmpty())
            draft.pdfPath = "PDF/" + pdf + "/pdf";
        if (const QString audio = FileId(fields, "introAudio", true); !audio.isEmpty())
            draft.audioPath = "Audio/" + audio + "/audio";
        return draft;
    });
}

Result<QStringList> NewsReaders::ReadOrder(const DocumentSnapshot& course)
{
    return ReadForm([&] {
        QStringList order;
        for (const FieldValue& id : Expect(course.fields, "gamesOrder", Type::List).ToList()) {
            // One entry of another type refuses the whole order, not just that entry.
            if (id.GetType() != Type::Text)
                throw Form::Broken("\"gamesOrder\" holds something other than a text");
            // Repeated ids are kept, as each position becomes an item of the news list.
            order << id.ToText();
        }
        return order;
    });
}
