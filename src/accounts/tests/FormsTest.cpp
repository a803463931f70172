/*
 * Checks the account forms at two levels. The FormsTest cases call the field, mail, chooser and
 * photo classes directly and compare what they return. The RequestTest cases load a small QML
 * scene, tap its controls by label and then read the state of the C++ object behind them, with a
 * local server answering where a request is sent.
 */
#include "accounts/adult/Contact.h"
#include "accounts/forms/BirthdayWidget.h"
#include "accounts/forms/EmailInputField.h"
#include "accounts/forms/PhoneInputField.h"
#include "accounts/picture/PhotoPlacement.h"
#include "accounts/settings/GanSelectionPanel.h"
#include "support/Addresses.h"
#include "support/TestServer.h"
#include "support/UiTest.h"

using FormsTest = PlatformTest;
using RequestTest = UiTest;

TEST_F(FormsTest, PhoneNumbersAndAddressesAreTidiedOrRefused)
{
    // A refused number gives no value, and value_or turns that into the word "refused" for the
    // comparison. The prefix 0033 is read as +33, and ten digits without a prefix are taken as +1,
    // unless they start with 0 as in "06 39 98 12 34".
    const std::pair<QString, QString> numbers[] = {
        {"+33 6 39 98 12 34", "+33 6.39.98.12.34"},
        {"0033 6 39 98 12 34", "+33 6.39.98.12.34"},
        {"(212) 555-0123", "+1 212-555-0123"},
        {"212.555.0123", "+1 212-555-0123"},
        {"+44 207 946 01 23", "+44 207 946 01 23"},
        {"06 39 98 12 34", "refused"},
        {"", "refused"},
    };
    for (const auto& [typed, kept] : numbers)
        EXPECT_EQ(PhoneInputField().Accept(typed).value_or("refused"), kept);

    for (const QString& typed : Addresses::accepted)
        EXPECT_EQ(EmailInputField().Accept(typed), typed) << typed.toStdString();
    for (const QString& typed : Addresses::refused) {
        // Addresses with spaces around them are left out here because Accept trims before it
        // judges, as the last check shows.
        if (typed.trimmed() == typed)
            EXPECT_FALSE(EmailInputField().Accept(typed)) << typed.toStdString();
    }
    EXPECT_EQ(EmailInputField().Accept(" a@b.org\t"), "a@b.org");
}

TEST_F(RequestTest, AChildWithoutABirthdayGetsNoneUntilADateIsChosen)
{
    Clock::Get().SetNow(QDateTime({2025, 6, 15}, {10, 0}));
    LoadQml("import Pavira.Accounts; BirthdayView { width: 600 }");
    auto* widget = Get<BirthdayWidget>();
    const QDateTime none = QDate(1, 1, 1).startOfDay();
    widget->Init(none, false);
    Tap("born_by_night");
    EXPECT_EQ(widget->Date(), none) << "a toggle alone chooses no date";
    // The picker starts six years before the clock's date, at 15 June 2019, so one year less gives
    // 2018. The hour is 18 because the earlier tap on the night toggle was remembered, although it
    // chose no date.
    Tap("Année : moins");
    EXPECT_EQ(widget->Date(), QDateTime({2018, 6, 15}, {18, 0}));
    Tap("Année : plus");
    Tap("born_by_day");
    EXPECT_EQ(widget->Date(), QDateTime({2019, 6, 15}, {0, 0})) << "the start, once chosen, is kept";
}

TEST_F(FormsTest, NothingTypedActsAsMarkupInTheContactMail)
{
    // The typed address contains a placeholder of the template. Its brace comes out as &#123; so
    // that the message isn't put in there too, while the {email} inside the message stays as plain
    // text. The pair \r\n gives one break, not two.
    EXPECT_EQ(Contact::Compose("{email}\n{message}", "{message}@b.fr", "<b>\r\n{email}"),
              "&#123;message}@b.fr</br>&lt;b&gt;</br>{email}");
}

TEST_F(FormsTest, OrganisationsComeCurrentFirstThenByName)
{
    // The fourth organisation has no name, and one empty entry comes out, ahead of the named ones
    // that follow the current one. Case is ignored: "alpha" comes before "Beta", and "AM" finds
    // "Gamma".
    QList<GanData> gans(4);
    gans[0].name = "Beta";
    gans[1].name = "alpha";
    gans[2].name = "Gamma";
    QQuickItem item;
    GanSelectionPanel chooser(&item);
    chooser.Show(gans, "Gamma", {});
    EXPECT_EQ(chooser.FilteredGans(), (QStringList{"Gamma", "", "alpha", "Beta"}));
    chooser.FilterByName("AM");
    EXPECT_EQ(chooser.FilteredGans(), QStringList{"Gamma"});
}

TEST_F(FormsTest, APhotoAlwaysCoversItsFrame)
{
    PhotoPlacement photo({400, 200}, 300);
    // To cover a 300 by 300 frame, the 400 by 200 photo grows to 600 by 300 and is centred at (300
    // - 600) / 2 = -150. Moves stop where an edge would enter the frame, so x stays between -300
    // and 0 at this size.
    EXPECT_EQ(photo.Area(), QRectF(-150, 0, 600, 300));
    photo.Move({500, 40});
    EXPECT_EQ(photo.Area(), QRectF(0, 0, 600, 300));
    // Zooming in stops at eight times the covering size, and zooming out at the covering size
    // itself.
    photo.Zoom(20);
    EXPECT_EQ(photo.Area().width(), 8 * 600);
    photo.Move({-9000, -9000});
    photo.Zoom(-20);
    EXPECT_EQ(photo.Area(), QRectF(-300, 0, 600, 300));
}

TEST_F(RequestTest, TheTableDecidesAndRetrySendsAGetAgain)
{
    // Atomic because the server's handler reads it on another thread, and declared before the
    // server so that it outlives the handler.
    std::atomic<int> status = 500;
    TestServer server;
    server.Get("/news", [&](const auto&, auto& response) {
        response.status = status;
        response.set_content("fresh", "text/plain");
    });
    LoadQml(R"(import Pavira.Accounts
        Item {
            InputManager {}
            FormRequest { method: "news"; type: Request.GET
                          responsesCode: [HttpResponseCode { code: 200; isSuccess: true; shouldWarn: false }] }
            ResponsePanels {}
        })");
    auto* request = Get<Request>();
    request->url = server.Url("/");
    const auto send = [&] {
        request->Prepare(QString());
        request->Send();
        ASSERT_TRUE(WaitFor([&] { return !request->IsBusy(); }));
    };

    send();
    EXPECT_EQ(request->ReceivedData(), "error");
    status = 200;
    Tap("retry");
    // The retry goes out without the send helper, so the test waits for the data itself to change
    // from "error".
    EXPECT_TRUE(WaitFor([&] { return request->ReceivedData() == "fresh"; }));
    WaitUntilGone("errorPanel");

    // A 418 gives "error" just as the 500 did, but brings up no panel to retry from.
    status = 418;
    send();
    EXPECT_EQ(request->ReceivedData(), "error");
    EXPECT_FALSE(IsShown("errorPanel"));

    request->url = "http://127.0.0.1:1/";
    send();
    See("network_error");
    See("request_quit");
}
