/*
 * Compares the selected child's birth date with the clock and, on the birthday, fills in the name,
 * date and wishes that QML shows, then locks the screen and opens the panel. The Hebrew date comes
 * from a network request, so it can arrive after the panel has opened. Screenshots run as a
 * separate coroutine and report their result by signal.
 */
#include "accounts/dates/BirthdayChecker.h"

#include "accounts/Log.h"
#include "accounts/Session.h"
#include "accounts/dates/Birthday.h"
#include "accounts/dates/HebrewDateGetter.h"
#include "foundation/ServiceLocator.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "ui/panels/PanelDictionnary.h"

#include <QBuffer>
#include <QQuickWindow>
#include <QRandomGenerator>

void BirthdayChecker::CheckBirthday()
{
    if (!Session::player)
        return;
    const QDateTime now = Clock::Get().Now();
    const QDate birth = Session::player->GetBirthdayDate().date();
    if (!Birthday::IsToday(birth, now))
        return;

    emit celebrated();
    StartCoroutine(ShowDate());
    Assign(m_firstname, Session::player->Firstname, &BirthdayChecker::firstnameChanged);
    MakeWishes(Birthday::Age(birth, now.date()));
    panelLocker->Lock();
    ServiceLocator::GetService<PanelDictionnary>()->Open(BirthdayPanel);
}

void BirthdayChecker::MakeWishes(int age)
{
    // Both bounds belong to the section, and the first match wins where sections overlap.
    const auto section = std::ranges::find_if(m_practicesCount, [age](const AgeSectionEntry* entry) {
        return entry->minAge <= age && age <= entry->maxAge;
    });
    // The same section as last time keeps its wishes, and with them the stars already drawn.
    if (section == m_practicesCount.end() || std::exchange(m_wishesSection, *section) == *section)
        return;

    m_wishes.clear();
    for (int i = 1; i <= m_wishesSection->amount; ++i)
        m_wishes.append(
            QVariantMap{{"key", m_wishesSection->key + '_' + QString::number(i)}, {"star", NextStar()}});
    emit wishesChanged();
}

QString BirthdayChecker::NextStar()
{
    // With a single star, the loop below could never draw a different index and would not end.
    if (stars.size() < 2)
        return stars.value(0);
    // The index starts at -1, so the first draw may give any star; later ones differ from the one
    // before.
    const qsizetype last = m_lastStarIndex;
    while (m_lastStarIndex == last)
        m_lastStarIndex = QRandomGenerator::global()->bounded(stars.size());
    return stars[m_lastStarIndex];
}

Routine BirthdayChecker::ShowDate()
{
    HebrewDateGetter getter;
    co_await getter.SendRequest();
    // A failed request gives an empty text here.
    Assign(m_date, getter.currentDateObject.FormatDate(), &BirthdayChecker::dateChanged);
}

Routine BirthdayChecker::Capture()
{
    co_await NextFrame();
    QBuffer png;
    Item()->window()->grabWindow().save(&png, "PNG");
    const QString name = "birthday-" + Clock::Get().Now().toString(u"yyyyMMdd-hhmmss-zzz") + ".png";
    const auto written = Files::Write(Platform::Get().folders().data + "/screenshot/" + name, png.data());
    if (!written)
        qCWarning(logAccounts) << written.error();
    emit screenshotTaken(bool(written));
}
