/*
 * Keeps the list of notices and adds a birthday wish to it on the day. The answer and the birthday
 * check may come in either order: m_birthday remembers the check for Success, and CheckBirthday
 * adds nothing while news is absent. SelectElement draws from newsQueue into selected, which
 * OnClick opens.
 */
#include "news/banners/NewsHandler.h"

#include "accounts/Session.h"
#include "accounts/dates/Birthday.h"
#include "platform/Deployment.h"

void NewsHandler::Success()
{
    auto records = ReadAnswer<News>();
    if (!records)
        return;
    news = std::move(*records);
    // Must come before the wish is added: the wish has no dates, and KeepCurrent would drop it.
    SortList();
    if (m_birthday)
        AddBirthdayNews();
    SelectElement();
}

void NewsHandler::SelectElement()
{
    if (!news || news->isEmpty())
        return;
    selected = AInfoElementHandler::SelectElement(*news, newsQueue);
    Show(*selected);
}

void NewsHandler::OnClick()
{
    if (!selected)
        return;
    // Set before ShowDetails, whose signal announces the icon too.
    SetDetailsIcon(selected == birthdayNews ? "birthday-cake" : "megaphone");
    ShowDetails(*selected);
}

void NewsHandler::CheckBirthday()
{
    m_birthday =
        Session::player && Birthday::IsToday(Session::player->GetBirthdayDate().date(), Clock::Get().Now());
    if (birthdayObject)
        birthdayObject->setVisible(m_birthday);
    if (!m_birthday) {
        RemoveBirthdayNews();
        return;
    }
    qCInfo(logNews) << birthdayName;
    if (!birthdayNews)
        birthdayNews = News{.name_actu = birthdayName, .url_actu = Deployment::Get().birthdayLink};
    if (!news)
        return;
    AddBirthdayNews();
    // Alone in the list, the wish is shown at once.
    if (news->size() == 1)
        SelectElement();
}

void NewsHandler::AddBirthdayNews()
{
    // A second check on the same day lists nothing more; the wish may already be shown in this round.
    if (news->contains(*birthdayNews))
        return;
    news->append(*birthdayNews);
    // With no round begun, the queue holds the wish alone, so it comes out first; the next pick
    // refills from the whole list.
    if (!newsQueue)
        newsQueue.emplace();
    newsQueue->append(*birthdayNews);
}

void NewsHandler::RemoveBirthdayNews()
{
    if (!birthdayNews)
        return;
    if (news)
        news->removeAll(*birthdayNews);
    if (newsQueue)
        newsQueue->removeAll(*birthdayNews);
    // Another child is playing: the wish is not theirs.
    if (selected == birthdayNews) {
        selected.reset();
        if (news && !news->isEmpty())
            SelectElement();
        else
            Clear();
    }
}
