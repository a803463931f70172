#pragma once

#include "platform/Behaviour.h"
#include "ui/scrolling/ScrollAxis.h"

/// What all carousels announce when a glide arrives. `edge` is -1 at the first page, 1 at the last, else 0.
class CarouselEvents : public QObject
{
    Q_OBJECT

signals:
    void OnEndReached(int edge, int page);
    void OnEndReachedWithTag(int edge, int page, const QString& tag);
};

/// Turns its item, a `Flickable`, into a carousel of equally spaced pages.
class ScrollRectSnap : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* leftButton MEMBER leftButton)
    Q_PROPERTY(QQuickItem* rightButton MEMBER rightButton)
    Q_PROPERTY(int screens MEMBER screens NOTIFY screensChanged)
    Q_PROPERTY(double snapSpeed MEMBER snapSpeed)
    Q_PROPERTY(double inertiaCutoffMagnitude MEMBER inertiaCutoffMagnitude)
    Q_PROPERTY(bool snapInH MEMBER snapInH)
    Q_PROPERTY(bool snapInV MEMBER snapInV)
    Q_PROPERTY(QString controllTag MEMBER controllTag)

public:
    using Behaviour::Behaviour;

    static CarouselEvents& Events();
    /// Ties go to the lower index; 0 for an empty list.
    static int FindNearest(double f, const QList<double>& array);
    static double Round(double value, int digits);

    /// Lays out the pages, at multiples of a step rounded to two decimals.
    Q_SLOT void Init();
    Q_SLOT void OnDrag();
    Q_SLOT void DragEnd();
    /// The next page.
    Q_INVOKABLE void DraggedOnLeft() { TurnPage(1); }
    /// The previous page.
    Q_INVOKABLE void DraggedOnRight() { TurnPage(-1); }
    Q_INVOKABLE void SnapToSelectedIndex(int index);

    /// Disabled at the start of the content.
    QQuickItem* leftButton = nullptr;
    /// Disabled at its end.
    QQuickItem* rightButton = nullptr;
    int screens = 1;
    /// The share of the remaining distance that a glide covers per second.
    double snapSpeed = 10;
    /// The speed, in pixels per second, above which a short flick turns the page.
    double inertiaCutoffMagnitude = 400;
    bool snapInH = true;
    bool snapInV = true;
    QString controllTag;

signals:
    void screensChanged();
    /// This carousel's `OnEndReached`.
    void endReached(int edge, int page);

protected:
    void Awake() override;
    void Update() override;

private:
    ScrollAxis Horizontal() const { return {Item(), Qt::Horizontal}; }
    ScrollAxis Vertical() const { return {Item(), Qt::Vertical}; }
    QPointF Offset() const { return {Horizontal().Offset(), Vertical().Offset()}; }
    int NearestPage() const { return FindNearest(Horizontal().Position(), m_points); }
    double PointOf(int page) const { return m_points[std::clamp(page, 0, int(m_points.size()) - 1)]; }

    void TurnPage(int direction);
    void GlideTo(int page, bool horizontally);
    /// True in the frame in which it arrives.
    bool Glide(const ScrollAxis& axis, std::optional<double>& target) const;
    void Announce();
    Q_SLOT void RefreshButtons();

    QList<double> m_points{0};
    std::optional<double> m_targetH;
    std::optional<double> m_targetV;
    /// The page at which the drag under way began.
    std::optional<int> m_dragStartNearest;
    QPointF m_lastOffset;
    /// Of the content: negative while it moves left.
    QPointF m_velocity;
};
