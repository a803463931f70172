/*
 * Turns one fuzz input into a content document and hands it to a reader chosen by its first byte
 * modulo 8. Remainder 7 parses the rest as quiz JSON, while the others decode it into a named
 * document with fields. Most results are dropped, as finishing without a crash is the test, but a
 * question and its points must hold something when they are returned.
 */
#include "FuzzTarget.h"

#include "quiz/content/QuizJson.h"
#include "quiz/content/Readers.h"

#include <QJsonDocument>

// The first byte picks the reader; the rest is a document as the database sends it: {"name", "fields"}.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Device();
    if (size == 0)
        return 0;
    const QByteArray rest = fuzz::Bytes(data + 1, size - 1);
    if (data[0] % 8 == 7) {
        (void)QuizFromJson(QString::fromUtf8(rest));
        return 0;
    }

    // Text that isn't a JSON object gives an empty object here, so the readers also meet a
    // document without name or fields.
    const QJsonObject wire = QJsonDocument::fromJson(rest).object();
    // The last part of the path becomes the document's name: "a/b/q1" gives "q1".
    const DocumentSnapshot document{wire["name"].toString().section('/', -1),
                                    FieldValue::FieldsFromWire(wire["fields"])};
    switch (data[0] % 8) {
    case 0:
        (void)Readers::ReadClass(document);
        break;
    case 1:
        (void)Readers::ReadCourse(document);
        break;
    case 2:
        (void)Readers::ReadQuiz(document);
        break;
    case 3:
        (void)Readers::ReadIntro(document);
        break;
    case 4:
        if (const auto question = Readers::ReadQuestion(document))
            FUZZ_EXPECT(question->record);
        break;
    case 5:
        if (const auto points = Readers::ReadQuestionPoints(document))
            FUZZ_EXPECT(*points);
        break;
    // Remainder 6 lands here, since 7 has already returned.
    default:
        (void)Readers::ReadScore(document);
        (void)Readers::IsCourseVisible(document);
        (void)Readers::IsQuizVisible(document);
        (void)Readers::IsQuestionPlayed(document);
        break;
    }
    return 0;
}
