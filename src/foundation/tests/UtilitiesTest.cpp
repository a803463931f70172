/*
 * Tests the small helpers: fades and delays, timestamps, date ranges, e-mail checks, shuffling,
 * item geometry, image strings and JSON lists. Many tests run a table of inputs against fixed
 * results, and the timed ones advance the clock with `Step`.
 */
#include "foundation/EnumerableExtensions.h"
#include "foundation/Extension.h"
#include "foundation/ImageUtility.h"
#include "foundation/ItemExtensions.h"
#include "foundation/JsonHelper.h"
#include "support/Addresses.h"
#include "support/PlatformTest.h"

namespace {

using UtilitiesTest = PlatformTest;

TEST_F(UtilitiesTest, FadesFollowTheirCurveAndEndExactly)
{
    // After a delay of 1 s, `Step(2)` is halfway through the 2 s fade from 10 to 20. The
    // accelerating value is 10 + 10 * (1 - cos 45°) = 12.93, the decelerating one 10 + 10 * sin
    // 45° = 17.07.
    const std::pair<FadeMode, double> halfway[] = {{FadeMode::Linear, 15},
                                                   {FadeMode::Accelerating, 12.93},
                                                   {FadeMode::Decelerating, 17.07},
                                                   {FadeMode::Curve, 10}};
    Behaviour owner;
    for (const auto& [mode, expected] : halfway) {
        double value = 0;
        int ends = 0;
        Extension::StartFadeCoroutine(
            &owner, 10, 20, 2, 1, mode, [&](double now) { value = now; }, [&] { ++ends; });
        Step(2);
        EXPECT_NEAR(value, expected, 0.01);
        // This brings the time to 3.1 s, just past the end at 3 s, where the value must be exactly
        // 20 and not beyond.
        Step(1.1);
        EXPECT_EQ(value, 20);
        EXPECT_EQ(ends, 1);
    }
}

TEST_F(UtilitiesTest, APauseHoldsDelaysButNotUnscaledFades)
{
    Behaviour owner;
    double value = 0;
    bool ran = false;
    Clock::Get().SetTimeScale(0);
    Extension::StartFadeUnscaledCoroutine(&owner, 0, 1, 1, 0, FadeMode::Linear,
                                          [&](double now) { value = now; });
    auto delayed = Extension::StartDelayedCoroutine(&owner, 0.5, [&] { ran = true; });
    Step(1.1);
    EXPECT_EQ(value, 1);

    // With time running again, the next step would pass the 0.5 s delay, so only this reset keeps
    // `ran` false.
    Extension::ResetCoroutine(delayed);
    Clock::Get().SetTimeScale(1);
    Step(1);
    EXPECT_FALSE(ran);
}

TEST_F(UtilitiesTest, BirthdayTexts)
{
    const std::pair<QDateTime, QString> cases[] = {
        {QDateTime({2015, 3, 14}, {18, 0}), "Timestamp: 3/14/2015 6:00:00 PM"},
        {QDateTime({2020, 12, 1}, {0, 30}), "Timestamp: 12/1/2020 12:30:00 AM"}};
    // French dates put the day first and use a 24-hour clock, so the texts must not depend on the
    // default locale.
    QLocale::setDefault(QLocale("fr-FR"));
    for (const auto& [date, text] : cases) {
        EXPECT_EQ(Extension::ToFirebaseTimestamp(date), text);
        EXPECT_EQ(Extension::FromFirebaseTimestamp(text).value_or({}), date);
    }
    EXPECT_FALSE(Extension::FromFirebaseTimestamp("short"));
    // Read month first, 14 is no month.
    EXPECT_FALSE(Extension::FromFirebaseTimestamp("Timestamp: 14/3/2015 6:00:00 PM"));
}

TEST_F(UtilitiesTest, ADateRangeHoldsItsEndsAndIgnoresTimeZones)
{
    const QDateTime start({2024, 5, 1}, {8, 0}, Qt::UTC);
    const QDateTime end({2024, 5, 1}, {9, 0}, Qt::UTC);
    const std::pair<QTime, bool> cases[] = {
        {{7, 59}, false}, {{8, 0}, true}, {{9, 0}, true}, {{9, 1}, false}};
    for (const auto& [time, inside] : cases) {
        // As an instant, 9:00 at +3 hours is 6:00 UTC and would lie before the start. It is
        // expected inside, so the clock readings are what counts.
        const QDateTime elsewhere(start.date(), time, Qt::OffsetFromUTC, 3 * 3600);
        EXPECT_EQ(DateTimeUtility::IsBewteenTwoDates(elsewhere, start, end), inside);
    }
}

TEST_F(UtilitiesTest, EmailAddresses)
{
    Addresses::ForEach([](const QString& address, bool accepted) {
        EXPECT_EQ(Extension::ValidEmail(address), accepted) << address.toStdString();
    });
}

TEST_F(UtilitiesTest, ShuffleReachesEveryOrder)
{
    std::set<QList<int>> orders;
    // Three elements have 3! = 6 orders. With a fair shuffle, the chance of missing one in 500
    // tries is below 10^-38.
    for (int i = 0; i < 500; ++i)
        orders.insert(EnumerableExtensions::Shuffle(QList{1, 2, 3}));
    EXPECT_EQ(orders.size(), 6);
}

TEST_F(UtilitiesTest, FittingAndVisibilityOfItems)
{
    QQuickItem screen;
    screen.setSize({400, 200});
    QQuickItem picture(&screen);
    picture.setImplicitWidth(100);
    picture.setImplicitHeight(25);
    // Half of 400 x 200 leaves 200 x 100, into which a 4:1 picture fits as 200 x 50.
    EXPECT_EQ(CanvasExtensions::SizeToParent(&picture, 0.5), QSizeF(200, 50));
    picture.setRotation(270);
    // On its side the picture has 200 x 400 to fill, so its width stops at 200. Without the swap
    // it would become 400 x 100 and stick out once turned.
    EXPECT_EQ(CanvasExtensions::SizeToParent(&picture), QSizeF(200, 50));

    picture.setRotation(0);
    picture.setPosition({200, 10});
    // The right edge lies at 200 + 200 = 400, which is the screen's width and does not count, so
    // only the left corners do.
    EXPECT_EQ(RendererExtensions::CountCornersVisibleFrom(&picture, &screen), 2);
    // The bottom edge lands exactly on y = 0, the top of the screen, which is outside.
    picture.setPosition({10, -50});
    EXPECT_FALSE(RendererExtensions::IsVisibleFrom(&picture, &screen));
}

TEST_F(UtilitiesTest, ImageStringsRoundTripAndRefuseDamage)
{
    QImage picture(1200, 800, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString text = ImageUtility::Texture2DToBytesString(picture);
    const auto back = ImageUtility::BytesStringToSprite(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->size(), picture.size());
    // JPEG is lossy, so pure red need not come back as exactly 255.
    EXPECT_GT(back->pixelColor(5, 5).red(), 250);
    EXPECT_EQ(QByteArray::fromBase64(text.toLatin1()).mid(1, 2), "\xff\xd8"); // A literal run, then the JPEG.

    // In LZF this starts a back reference, but there is no output yet to refer to.
    const QByteArray badReference = QByteArray("\xff\xff\xff").toBase64();
    // A valid literal run of three bytes, which unpacks well but holds no picture.
    const QByteArray notJpeg = QByteArray("\x02xyz").toBase64();
    for (const QByteArray& damaged : {QByteArray(), QByteArray("not base64!"), badReference, notJpeg})
        EXPECT_FALSE(ImageUtility::BytesStringToTexture2D(damaged)) << damaged.constData();
}

TEST_F(UtilitiesTest, WrappedJsonArrays)
{
    struct Notice {
        static Notice FromJson(const QJsonObject& json) { return {json["id"].toInt()}; }
        int id;
    };
    // The unknown `extra` is ignored, and the empty object still counts as an element.
    const auto notices = JsonHelper::FromJson<Notice>(R"({"Items":[{"id":4,"extra":1},{}]})");
    ASSERT_EQ(notices->size(), 2);
    EXPECT_EQ(notices->first().id, 4);
    // Valid JSON, but not the expected object; the next text is not JSON at all.
    EXPECT_FALSE(JsonHelper::FromJson<Notice>("[]"));
    EXPECT_FALSE(JsonHelper::FromJson<Notice>(R"({"Items":<html>})"));
}

} // namespace
