#pragma once

#include "accounts/requests/Request.h"
#include "foundation/JsonHelper.h"
#include "media/pictures/ImageDownloader.h"
#include "news/Log.h"
#include "news/banners/AnnouncementDates.h"
#include "news/banners/MovingBanner.h"
#include "platform/Clock.h"
#include "ui/effects/FadeEffect.h"

#include <QImage>
#include <QRandomGenerator>

/// A banner of short dated announcements from the REST API. It loads its list once when the scene starts,
/// keeps the records whose window holds the present moment, shows one at a time without repeats, and opens
/// `detailsPanel` when tapped. The QML binds to `text`, `shown` and the `details*` properties.
class AInfoElementHandler : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    Q_PROPERTY(Request* getRequest MEMBER getRequest REQUIRED)
    Q_PROPERTY(ImageDownloader* banner MEMBER banner)
    Q_PROPERTY(MovingBanner* movingBanner MEMBER movingBanner)
    Q_PROPERTY(FadeEffect* detailsPanel MEMBER detailsPanel REQUIRED)
    Q_PROPERTY(QString text READ Text NOTIFY displayChanged)
    Q_PROPERTY(bool shown READ IsShown NOTIFY displayChanged)
    Q_PROPERTY(QImage detailsImage READ DetailsImage NOTIFY detailsChanged)
    Q_PROPERTY(QString detailsTitle READ DetailsTitle NOTIFY detailsChanged)
    Q_PROPERTY(QString detailsDate READ DetailsDate NOTIFY detailsChanged)
    Q_PROPERTY(QString detailsUrl READ DetailsUrl NOTIFY detailsChanged)
    Q_PROPERTY(QString detailsIcon READ DetailsIcon NOTIFY detailsChanged)

public:
    /// A failed answer is asked for again this many times, after 2, 4, 8… seconds.
    static constexpr int resends = 4;
    static constexpr double firstPause = 2;

    using Behaviour::Behaviour;

    /// Shows the next record; nothing before the list has come, or while it is empty.
    Q_INVOKABLE virtual void SelectElement() = 0;
    /// Opens the details of the record shown; nothing when none is.
    Q_INVOKABLE virtual void OnClick() = 0;
    /// Opens the link of the details in the device's browser.
    Q_INVOKABLE void OpenUrl() const;
    Q_INVOKABLE void CloseDetails();

    QString Text() const { return m_text; }
    bool IsShown() const { return m_shown; }
    QImage DetailsImage() const { return m_detailsImage; }
    QString DetailsTitle() const { return m_detailsTitle; }
    QString DetailsDate() const { return m_detailsDate; }
    QString DetailsUrl() const { return m_detailsUrl; }
    /// What the details show when the record has no picture.
    QString DetailsIcon() const { return m_detailsIcon; }

    /// The dates of the details, in the culture's short form: "du {0} au {1}", or one date for one day.
    /// Empty when neither date can be read.
    static QString DateText(const QString& pStartDate, const QString& pEndDate);

    Request* getRequest = nullptr;
    QPointer<ImageDownloader> banner;
    QPointer<MovingBanner> movingBanner;
    FadeEffect* detailsPanel = nullptr;

signals:
    void displayChanged();
    void detailsChanged();

protected:
    void Awake() override;
    void Start() override;

    virtual void Success() = 0;
    virtual void SortList() = 0;
    void Retry();

    /// The records of the answer, in its order; none when it cannot be read.
    template <class T>
    std::optional<QList<T>> ReadAnswer()
    {
        auto records = JsonHelper::FromJson<T>("{\"Items\":" + getRequest->ReceivedData() + '}');
        if (!records) {
            qCWarning(logNews).noquote() << getRequest->method << ':' << records.error();
            return std::nullopt;
        }
        m_resent = 0;
        return *records;
    }

    /// Keeps, in order, the records whose window holds the present moment. One whose dates cannot be read
    /// is dropped.
    template <class T>
    static void KeepCurrent(QList<T>& list)
    {
        const QDateTime now = Clock::Get().Now().toUTC();
        list.removeIf([&now](const T& record) {
            const auto start = AnnouncementDates::Read(record.Start());
            const auto end = AnnouncementDates::Read(record.End(), AnnouncementDates::Bound::End);
            if (!start || !end) {
                qCWarning(logNews).noquote()
                    << "Unreadable dates, skipped:" << record.Name() << record.Start() << record.End();
                return true;
            }
            return !AnnouncementDates::IsCurrent(*start, *end, now);
        });
    }

    /// The random pick without repeats: every element of the list comes out once before any comes again.
    template <class T>
    static T SelectElement(const QList<T>& list, std::optional<QList<T>>& queue)
    {
        if (!queue || queue->isEmpty())
            queue = list;
        return queue->takeAt(QRandomGenerator::global()->bounded(queue->size()));
    }

    template <class T>
    void Show(const T& record)
    {
        Display(record.Name(), record.Banner());
    }
    template <class T>
    void ShowDetails(const T& record)
    {
        OpenDetailsPanel(record.Name(), record.Start(), record.End(), record.Url());
    }

    void Display(const QString& pText, const QString& pImageUrl);
    /// Empties the banner.
    void Clear();
    void OpenDetailsPanel(const QString& pName, const QString& pStartDate, const QString& pEndDate,
                          const QString& pUrl);
    void SetDetailsIcon(const QString& icon) { m_detailsIcon = icon; }

private:
    Routine Resend(double pause);

    QString m_text;
    bool m_shown = false;
    QString m_imageUrl;
    QImage m_detailsImage;
    QString m_detailsTitle;
    QString m_detailsDate;
    QString m_detailsUrl;
    std::pair<QString, QString> m_detailsDates;
    QString m_detailsIcon;
    int m_resent = 0;
};
