/*
 * Moves the content to page points between 0 and 1. A drag, a page turn or a chosen index sets a
 * target, and `Update` then brings the content closer in each frame until it arrives.
 * `m_dragStartNearest` holds a page only while a drag is under way, and a new drag drops the
 * targets so that no glide pulls against the finger. Updates go on only while there is a drag or a
 * target.
 */
#include "ui/scrolling/ScrollRectSnap.h"

#include "platform/Clock.h"
#include "platform/Culture.h"
#include "platform/Platform.h"

CarouselEvents& ScrollRectSnap::Events()
{
    return Platform::Get().Service<CarouselEvents>();
}

int ScrollRectSnap::FindNearest(double f, const QList<double>& array)
{
    const auto distance = [f](double point) { return std::abs(point - f); };
    return int(std::ranges::min_element(array, {}, distance) - array.begin());
}

double ScrollRectSnap::Round(double value, int digits)
{
    return Culture::Round(value, digits);
}

void ScrollRectSnap::Init()
{
    // Four screens give a step of 0.33 and points at 0, 0.33, 0.66 and 0.99. Seven give 0.17,
    // whose sixth multiple, 1.02, is held at 1.
    const double stepSize = screens > 1 ? Round(1.0F / float(screens - 1), 2) : 0;
    m_points = {0};
    for (int page = 1; page < screens; ++page)
        m_points.append(std::min(stepSize * page, 1.0));
    RefreshButtons();
}

void ScrollRectSnap::OnDrag()
{
    if (!m_dragStartNearest) {
        m_dragStartNearest = NearestPage();
        m_lastOffset = Offset();
        m_velocity = {};
    }
    m_targetH = m_targetV = std::nullopt;
    SetUpdating(true);
}

void ScrollRectSnap::DragEnd()
{
    int page = NearestPage();
    // A flick that ends nearest to the page it began at can still turn it: at -500 pixels per
    // second, page 1 becomes page 2. `PointOf` clamps a page beyond either end.
    if (page == m_dragStartNearest && std::hypot(m_velocity.x(), m_velocity.y()) > inertiaCutoffMagnitude)
        page += m_velocity.x() < 0 ? 1 : m_velocity.x() > 1 ? -1 : 0;
    GlideTo(page, true);
}

void ScrollRectSnap::SnapToSelectedIndex(int index)
{
    m_dragStartNearest.reset();
    m_targetV.reset();
    m_targetH = PointOf(index);
    SetUpdating(true);
}

void ScrollRectSnap::Awake()
{
    connect(Item(), SIGNAL(dragStarted()), SLOT(OnDrag()));
    connect(Item(), SIGNAL(dragEnded()), SLOT(DragEnd()));
    connect(Item(), SIGNAL(contentXChanged()), SLOT(RefreshButtons()));
    connect(this, &ScrollRectSnap::screensChanged, this, &ScrollRectSnap::Init);
    Init();
}

void ScrollRectSnap::Update()
{
    const double elapsed = Clock::Get().UnscaledDeltaTime();
    if (m_dragStartNearest && elapsed > 0) {
        // Smoothed, since a finger does not report in step with the frames.
        const QPointF speed = (std::exchange(m_lastOffset, Offset()) - Offset()) / elapsed;
        // An offset that grows from 100 to 110 in 0.02 seconds is a speed of -500, which counts
        // for 0.4 and takes a velocity of 0 to -200. Frames of 0.05 seconds or more count in full.
        m_velocity += (speed - m_velocity) * std::min(elapsed * 20, 1.0);
    }
    Glide(Vertical(), m_targetV);
    if (Glide(Horizontal(), m_targetH))
        Announce();
    SetUpdating(m_dragStartNearest || m_targetH || m_targetV);
}

void ScrollRectSnap::TurnPage(int direction)
{
    OnDrag();
    const double position = Horizontal().Position();
    GlideTo(*m_dragStartNearest + direction, position > -0.001 && position < 1.001);
}

void ScrollRectSnap::GlideTo(int page, bool horizontally)
{
    if (horizontally && snapInH && Horizontal().Range() > 0)
        m_targetH = PointOf(page);
    if (snapInV && Vertical().Position() > 0 && Vertical().Position() < 1)
        m_targetV = PointOf(page);
    m_dragStartNearest.reset();
    SetUpdating(true);
}

bool ScrollRectSnap::Glide(const ScrollAxis& axis, std::optional<double>& target) const
{
    if (!target)
        return false;
    const double position =
        std::lerp(axis.Position(), *target, std::min(snapSpeed * Clock::Get().DeltaTime(), 1.0));
    // Equal at two decimals is near enough, and the content then jumps the rest of the way.
    // Without a range or a positive speed it could never get closer, so it arrives at once.
    const bool arrived = Round(position, 2) == Round(*target, 2) || axis.Range() == 0 || snapSpeed <= 0;
    axis.SetPosition(arrived ? *std::exchange(target, std::nullopt) : position);
    return arrived;
}

void ScrollRectSnap::Announce()
{
    const int page = NearestPage();
    // Points are compared, not indices, since rounding can put several pages at 1 and the nearest
    // is then the first of them. A single page counts as the last.
    const int edge = m_points[page] == m_points.last() ? 1 : page == 0 ? -1 : 0;
    emit Events().OnEndReached(edge, page);
    emit Events().OnEndReachedWithTag(edge, page, controllTag);
    emit endReached(edge, page);
}

void ScrollRectSnap::RefreshButtons()
{
    const double position = Round(Horizontal().Position(), 2);
    if (leftButton)
        leftButton->setEnabled(position > 0);
    if (rightButton)
        rightButton->setEnabled(position < 1);
}
