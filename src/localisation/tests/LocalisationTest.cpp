/*
 * Checks the language tables, the labels bound to them and the direction of their texts, partly on
 * objects built in place and partly on small QML scenes. Most steps go through the one shared
 * LanguageManager, so each step starts from the language that the step before it left. The
 * expected strings show that LANGIT selects the Hebrew texts.
 */
#include "localisation/Constants.h"
#include "localisation/LanguageManager.h"
#include "localisation/RTLChecker.h"
#include "localisation/Unescape.h"
#include "platform/Resources.h"
#include "support/UiTest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

using namespace Constants;
using LocalisationTest = UiTest;

TEST_F(LocalisationTest, TheChoiceIsKeptAndABadOneFallsBackToFrench)
{
    // Nothing has been chosen yet, so this is the default language.
    EXPECT_EQ(LanguageManager::Get().GetText("back"), "Retour");
    LanguageManager::Get().SetLanguage(LANGEN);
    Restart();
    EXPECT_EQ(LanguageManager::Get().GetText("back"), "Back");

    // Writes a number that stands for no language straight into the settings, past SetLanguage, as
    // a damaged or outdated setting would.
    Settings::Get().SetInt(KEY_LANG, 7);
    Restart();
    EXPECT_EQ(LanguageManager::Get().GetText("back"), "Retour");
    EXPECT_EQ(CurrentLang(), LANGFR);
}

TEST_F(LocalisationTest, InsertsEscapesAndFaultyTables)
{
    // A manager of its own, apart from the shared one: language 0 is a good table, 1 has no file,
    // and 2 serves the lookups of "a" and "b" below.
    LanguageManager languages({{"sample", ""}, {"absent", ""}, {"twice", ""}});
    // The first insert itself holds "{1}", which the second then fills: "{0}" becomes "{1}!" and
    // that becomes "Noa!".
    EXPECT_EQ(languages.GetText("greeting", {"{1}!", "Noa"}), "Noa! and Noa\n");
    EXPECT_EQ(languages.GetText("greeting"), "{0} and {1}\n");
    // A key that the table lacks comes back untouched: its escape is not resolved and its
    // placeholder is not filled.
    EXPECT_EQ(languages.GetText(R"(no\n{0})", {"x"}), R"(no\n{0})");
    // The doubled backslash is one escape, so the "n" after it stays a letter. "\q" and the last
    // backslash start no escape and stay whole.
    EXPECT_EQ(Unescape(R"(\u05d0\x41\t\\n\.\q\)"), "אA\t\\n.\\q\\");

    int changes = 0;
    QObject::connect(&languages, &LanguageManager::languageChanged, [&] { ++changes; });
    languages.SetLanguage(1);
    EXPECT_TRUE(log.Has("Cannot find absent.json file!"));
    EXPECT_EQ(languages.GetText("greeting"), "greeting");
    languages.SetLanguage(2);
    // "a" has a text, "first", while "b" has none and comes back as its own key.
    EXPECT_EQ(languages.GetText("a") + languages.GetText("b"), "firstb");
    EXPECT_EQ(changes, 1);
}

// Each label gets its text in a different way, and the joined string compares them all at once, in
// the order a, b, c, d, the font of c, e.
TEST_F(LocalisationTest, BoundLabelsShowTheCurrentLanguageAlsoAfterHavingBeenHidden)
{
    auto* root = LoadQml(R"(Item {
        readonly property string shown: [a.text, b.text, c.text, d.text, c.font.family, e.text].join()
        Text { id: a; text: Tr.text("yes") }
        Text { id: b; UILocalizationAgent { key: "no" } }
        Text { id: c; font.family: "Fredoka" }
        Text { id: d; LocalizedText { key: "back" } }
        Text { id: e }
        LevelLocalizationAgent { hebrewFont: "Suez One"; TextElement { key: "next"; texts: [c] } }
        TextFileReader { textContainer: e; path: "text/note_{lang}"; useCurrentLang: true }
    })");
    LanguageManager::Get().SetLanguage(LANGIT);
    // Choosing the current language a second time must leave the labels as they are.
    LanguageManager::Get().SetLanguage(LANGIT);
    // Ends in a comma because e is empty: the reader got no text for the note in this language.
    EXPECT_EQ(root->property("shown").toString(), "כן,לא,הבא,חזרה,Suez One,");

    // The language changes while the whole scene is hidden, so the labels have to catch up once
    // they are shown again. The font of c must also return from the Hebrew one to its own.
    root->setVisible(false);
    LanguageManager::Get().SetLanguage(LANGEN);
    root->setVisible(true);
    EXPECT_EQ(root->property("shown").toString(), "Yes,No,Next,Back,Fredoka,A note");
}

TEST_F(LocalisationTest, DirectionFollowsHebrewLettersAndTheEmptyTextKeepsIt)
{
    RTLChecker checker;
    // The text, then whether it runs right to left and whether it runs left to right of its own.
    const std::tuple<QString, bool, bool> texts[] = {{"Shalom", false, true}, {"Quiz א", true, false},
                                                     {"", true, false},       {"12 \u05b8", false, false},
                                                     {"", false, false},      {"ץ", true, false}};
    for (const auto& [text, rightToLeft, leftToRight] : texts) {
        checker.CheckIfRTL(text);
        EXPECT_EQ(checker.IsRightToLeft(), rightToLeft) << text.toStdString();
        EXPECT_EQ(checker.IsLeftToRight(), leftToRight) << text.toStdString();
    }
    checker.CheckIfRTL("Quiz א");
    // Qt judges a string by its first letter with a direction, here the "Q", so the displayed text
    // has to carry something more to count as right to left.
    EXPECT_TRUE(checker.DisplayText().isRightToLeft());

    // A label lines up with its own letters in either interface; only a text without letters mirrors with it.
    LoadQml(R"(Column {
        Label { objectName: "french"; width: 400; text: "Le grand spectacle" }
        Label { objectName: "hebrew"; width: 400; text: "Quiz מספר 1" }
        Label { objectName: "number"; width: 400; text: "12 / 30" }
    })");
    // Reads the side that the label's visible text item really uses, after any mirroring. The 0
    // for a label without such an item equals neither side, so the expectations below then fail.
    const auto alignment = [&](const QString& name) {
        for (const auto* line : Get<QQuickItem>(name)->childItems())
            if (line->isVisible() && line->inherits("QQuickText"))
                return line->property("effectiveHorizontalAlignment").toInt() & Qt::AlignHorizontal_Mask;
        return 0;
    };
    for (const int language : {LANGFR, LANGIT}) {
        LanguageManager::Get().SetLanguage(language);
        EXPECT_EQ(alignment("french"), Qt::AlignLeft) << language;
        EXPECT_EQ(alignment("hebrew"), Qt::AlignRight) << language;
        EXPECT_EQ(alignment("number"), language == LANGIT ? Qt::AlignRight : Qt::AlignLeft) << language;
    }
}

// The word boundaries let words such as "organisation" pass, while "Gan" and "gans" are caught in
// any case.
TEST_F(LocalisationTest, FrenchAndEnglishNameAnOrganisationInTheirOwnWords)
{
    // "Gan" is the Hebrew word, which a French or English reader does not know.
    static const QRegularExpression borrowed(R"(\bgans?\b)", QRegularExpression::CaseInsensitiveOption);
    for (const char* language : {"fr", "en"}) {
        const auto table = Resources::LoadText(QString("text/") + language);
        // Stops here if the table is missing, because the next line dereferences it.
        ASSERT_TRUE(table) << language;
        for (const auto& entry : QJsonDocument::fromJson(table->toUtf8())["menu"].toArray()) {
            const QString text = entry.toObject()["value"].toString();
            EXPECT_FALSE(borrowed.match(text).hasMatch()) << language << ": " << text.toStdString();
        }
    }
}

} // namespace
