/*
 * Fetches the list of announcements, asks again after a failure, and carries the chosen record to
 * the banner and the details panel. A subclass takes the answer in Success and picks a record;
 * Display alone changes what the banner shows, also when Clear empties it. The details are a copy
 * made when the panel opens, so they stay as they are while the banner moves on.
 */
#include "news/banners/AInfoElementHandler.h"

#include "foundation/ServiceLocator.h"
#include "localisation/LanguageManager.h"
#include "platform/native/UrlOpener.h"
#include "ui/panels/PanelDictionnary.h"

#include <QLocale>

void AInfoElementHandler::Awake()
{
    // The date line speaks the language of the moment.
    connect(&LanguageManager::Get(), &LanguageManager::languageChanged, this, [this] {
        // The date texts are kept as received because the formatted line cannot be turned into
        // another language.
        m_detailsDate = DateText(m_detailsDates.first, m_detailsDates.second);
        emit detailsChanged();
    });
}

void AInfoElementHandler::Start()
{
    // Listeners left on the request would otherwise be called along with these two.
    getRequest->RemoveAllListener();
    getRequest->AddSuccessListener(this, &AInfoElementHandler::Success);
    getRequest->AddFailListener(this, &AInfoElementHandler::Retry);
    getRequest->Prepare(QString());
    getRequest->Send();
}

void AInfoElementHandler::Retry()
{
    // The count returns to zero only when ReadAnswer has read a list.
    if (m_resent == resends) {
        qCWarning(logNews).noquote() << getRequest->method << ": Failed loading elements, given up after"
                                     << resends << "resends";
        return;
    }
    // The count goes up after its use: the pauses are 2, 4, 8 and 16 seconds, and the fifth
    // failure in a row gives up.
    const double pause = firstPause * (1 << m_resent++);
    qCWarning(logNews).noquote() << getRequest->method << ": Failed loading elements, retry ! In" << pause
                                 << "s.";
    StartCoroutine(Resend(pause));
}

Routine AInfoElementHandler::Resend(double pause)
{
    co_await WaitForSeconds(pause);
    getRequest->Prepare(QString());
    getRequest->Send();
}

void AInfoElementHandler::Display(const QString& pText, const QString& pImageUrl)
{
    // Compared before the members are overwritten, so that bindings are told only of a real
    // change.
    const bool changed = m_text != pText || m_shown != (!pText.isEmpty() || !pImageUrl.isEmpty());
    m_text = pText;
    m_shown = !pText.isEmpty() || !pImageUrl.isEmpty();
    if (changed)
        emit displayChanged();

    if (banner) {
        banner->SetActive(!pImageUrl.isEmpty());
        // The same record comes round again after each crossing: its picture is there already.
        const bool shownAlready = pImageUrl == m_imageUrl && !banner->CurrentSprite().isNull();
        // Stored after the comparison above, which needs the previous address. The same address is
        // loaded again if the banner holds no picture.
        m_imageUrl = pImageUrl;
        if (pImageUrl.isEmpty())
            banner->RemoveImage();
        else if (!shownAlready)
            banner->SetImage(pImageUrl);
    }
    if (movingBanner && m_shown)
        movingBanner->Move();
}

void AInfoElementHandler::Clear()
{
    Display({}, {});
}

QString AInfoElementHandler::DateText(const QString& pStartDate, const QString& pEndDate)
{
    // Each date is read by itself: if only one is readable, the line shows that one. An end
    // without a clock becomes 23:59:59.999 of its own day, so it still counts as the same day as
    // its start.
    const auto start = AnnouncementDates::Read(pStartDate);
    const auto end = AnnouncementDates::Read(pEndDate, AnnouncementDates::Bound::End);
    const QLocale culture;
    const auto shortDate = [&culture](const QDateTime& moment) {
        return culture.toString(moment.date(), QLocale::ShortFormat);
    };
    if (!start || !end)
        return start ? shortDate(*start) : end ? shortDate(*end) : QString();
    // The date line names days: a window within one day is that day.
    if (start->date() == end->date())
        return shortDate(*start);
    return LanguageManager::Get().GetText("date_from_to", {shortDate(*start), shortDate(*end)});
}

void AInfoElementHandler::OpenDetailsPanel(const QString& pName, const QString& pStartDate,
                                           const QString& pEndDate, const QString& pUrl)
{
    // Taken now, as the banner may have another picture by the time the panel is looked at.
    m_detailsImage = banner ? banner->CurrentSprite() : QImage();
    m_detailsTitle = pName;
    m_detailsUrl = pUrl;
    m_detailsDates = {pStartDate, pEndDate};
    m_detailsDate = DateText(pStartDate, pEndDate);
    emit detailsChanged();

    // The details are filled in before the panel opens. Without a panel dictionary in the scene
    // the panel is shown directly, and CloseDetails makes the same choice.
    if (const auto panels = ServiceLocator::FindService<PanelDictionnary>())
        panels->Open(detailsPanel);
    else
        detailsPanel->Show(true);
}

void AInfoElementHandler::CloseDetails()
{
    if (const auto panels = ServiceLocator::FindService<PanelDictionnary>())
        panels->CloseIfTop(detailsPanel);
    else
        detailsPanel->Show(false);
}

void AInfoElementHandler::OpenUrl() const
{
    if (m_detailsUrl.isEmpty())
        return;
    // The address comes from the server: only a web page leaves the app.
    const QUrl address(m_detailsUrl, QUrl::StrictMode);
    // QUrl gives the scheme in lower case, so "HTTPS" passes too. An address without a scheme is
    // refused.
    if (!address.isValid() || !QStringList{"http", "https"}.contains(address.scheme())) {
        qCWarning(logNews).noquote() << "Not a web address, not opened:" << m_detailsUrl;
        return;
    }
    if (!UrlOpener::Get().Open(address))
        qCWarning(logNews).noquote() << "Could not open" << m_detailsUrl;
}
