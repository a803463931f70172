/*
 * Checks how NewsReaders turns documents into panels, list items, orders of games and version
 * marks. The panel and item tests write a document as JSON, which Game turns into a snapshot, and
 * then compare what the reader returns. A reader's result may hold an error instead of a value, so
 * these tests assert the result before they look inside.
 */
#include "news/course/NewsReaders.h"
#include "support/PlatformTest.h"

#include <QJsonDocument>

using testing::ElementsAre;

namespace {

// Malformed JSON gives an empty object here, so a slip in a test's text shows up as missing
// fields, not as a parse error.
DocumentSnapshot Game(const QByteArray& json)
{
    return {"game", FieldValue::FromJson(QJsonDocument::fromJson(json).object()).ToMap()};
}

/// The paths of the files still to look up, each with its suffix.
QStringList Paths(const FileLinks& files)
{
    QStringList paths;
    for (const FileLink& file : files)
        paths << file.path + file.suffix;
    return paths;
}

// Holds each field that a list item needs, so that a test can spoil one at a time. introPDF is
// null while introPDFUrl is set, which leaves the address in use.
constexpr auto fullGame =
    R"({"name": "La fête", "introDescription": "Viens !", "gameIsAvailableForKids": true,
    "introPDFUrl": "https://example.org/fete.pdf", "coverImage": {"id": "cover"}, "introPDF": null,
    "introAudio": {"id": "chant", "type": "audio/mpeg"},
    "gameIntroMediaFiles": [{"type": "video", "url": "v"}, {"type": "document", "url": "d"}]})";

} // namespace

TEST(CourseReaders, APanelTakesWhatItCanShow)
{
    // Sets both introPDF and introPDFUrl, and mixes an unknown kind and an empty address into the
    // media, to show what is kept and what is dropped.
    const auto panel = NewsReaders::ReadPanel(Game(R"({"name": "Fête", "description": "Tous au jardin",
        "introPDFUrl": "https://example.org/a.pdf", "introPDF": {"id": "p", "type": "application/pdf"},
        "introAudio": {"id": "a", "type": "audio/wav"},
        "gameIntroMediaFiles": [{"type": "video", "url": "v1"}, {"type": "image", "url": "i1"},
                                {"type": "pdf", "url": "x"}, {"type": "image", "url": ""}]})"));
    ASSERT_TRUE(panel) << panel.error().message.toStdString();
    EXPECT_EQ(panel->round->name, "Fête");
    EXPECT_EQ(panel->description, "Tous au jardin");
    // The "pdf" entry lands in neither list, but an image with an empty address is kept. It is a
    // missing address that refuses the panel, as the next test shows.
    EXPECT_THAT(panel->round->images, ElementsAre("i1", ""));
    EXPECT_THAT(panel->round->videos, ElementsAre("v1"));
    // A path is made of a folder, the id and the kind of file. The type audio/wav adds the suffix
    // "$wav", and the PDF has none.
    EXPECT_THAT(Paths(panel->files), ElementsAre("Audio/a/audio$wav", "PDF/p/pdf"));
    EXPECT_EQ(panel->round->urlpdf, "") << "the document of the bucket wins over the address";

    // introDescription wins over description. A null introAudio counts as no sound, so no file is
    // left to look up.
    const auto plain = NewsReaders::ReadPanel(Game(R"({"name": "Fête", "introDescription": "Ici",
        "description": "Pas ici", "introPDFUrl": "https://example.org/a.pdf", "introAudio": null})"));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->description, "Ici");
    EXPECT_EQ(plain->round->urlpdf, "https://example.org/a.pdf");
    EXPECT_TRUE(plain->files.isEmpty());
}

TEST(CourseReaders, APanelThatCannotBeShownIsRefused)
{
    // Each text has one flaw: no name, no description of either sort, an image without a url, or
    // an audio type without a slash.
    for (const char* broken :
         {R"({"description": "Sans titre"})", R"({"name": "Sans texte"})",
          R"({"name": "N", "description": "D", "gameIntroMediaFiles": [{"type": "image"}]})",
          R"({"name": "N", "description": "D", "introAudio": {"id": "a", "type": "mpeg"}})"})
        EXPECT_FALSE(NewsReaders::ReadPanel(Game(broken))) << broken;
}

TEST(CourseReaders, AListItemNeedsEveryFieldInItsType)
{
    const auto item = NewsReaders::ReadActuality(Game(fullGame));
    ASSERT_TRUE(item) << item.error().message.toStdString();
    // The medium of kind "document" compares equal to an image, the kind that unknown names fall
    // back to.
    EXPECT_EQ(item->item, ActualityData("La fête", "Viens !", true, {}, "https://example.org/fete.pdf", {},
                                        {{"video", "v"}, {"image", "d"}}));
    EXPECT_EQ(item->coverPath, "Images/cover/image");
    EXPECT_EQ(item->pdfPath, "");
    EXPECT_EQ(item->audioPath, "Audio/chant/audio");

    const QJsonObject full = QJsonDocument::fromJson(fullGame).object();
    // Undefined takes the key out, and null keeps it without a value. The others have the wrong
    // type: a string for a boolean, and a string where the list needs an object.
    for (const auto& [key, value] : std::initializer_list<std::pair<const char*, QJsonValue>>{
             {"name", QJsonValue::Undefined},
             {"introDescription", QJsonValue::Null},
             {"gameIsAvailableForKids", "yes"},
             {"introPDFUrl", QJsonValue::Null},
             {"coverImage", QJsonValue::Null},
             {"introAudio", QJsonValue::Undefined},
             {"gameIntroMediaFiles", QJsonArray{"v"}}}) {
        QJsonObject changed = full;
        // Both branches must have the same type; remove returns nothing, so the assignment is cast
        // to void.
        value.isUndefined() ? changed.remove(key) : void(changed[key] = value);
        EXPECT_FALSE(NewsReaders::ReadActuality(Game(QJsonDocument(changed).toJson()))) << key;
    }
}

TEST(CourseReaders, MediaKindsAndVersionMarks)
{
    EXPECT_EQ(MediaData("video", "").mediaType, MediaData::MediaType::Video);
    EXPECT_EQ(MediaData("audio", "").mediaType, MediaData::MediaType::Audio);
    EXPECT_EQ(MediaData("image", "").mediaType, MediaData::MediaType::Image);
    // Kinds are matched by case, so "Video" is unknown and counts as an image.
    EXPECT_EQ(MediaData("Video", "").mediaType, MediaData::MediaType::Image);

    const QDateTime instant(QDate(2026, 12, 1), QTime(9, 30), Qt::UTC);
    // A date is written in UTC with milliseconds, a string passes unchanged, and no value gives an
    // empty mark.
    EXPECT_EQ(NewsReaders::VersionMark(instant), "2026-12-01T09:30:00.000Z");
    EXPECT_EQ(NewsReaders::VersionMark("v7"), "v7");
    EXPECT_EQ(NewsReaders::VersionMark({}), "");

    // An order that is missing or holds numbers is refused. A valid one keeps its sequence and is
    // not sorted.
    EXPECT_FALSE(NewsReaders::ReadOrder({"news", {}}));
    EXPECT_FALSE(NewsReaders::ReadOrder({"news", {{"gamesOrder", FieldList{1}}}}));
    EXPECT_THAT(*NewsReaders::ReadOrder({"news", {{"gamesOrder", QStringList{"b", "a"}}}}),
                ElementsAre("b", "a"));
}
