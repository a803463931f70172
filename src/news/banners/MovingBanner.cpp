#include "news/banners/MovingBanner.h"

#include "platform/Clock.h"

void MovingBanner::Start()
{
    rectTransform = Item();
    // New content changes the width: the ribbon keeps its place, even while it stands at rest.
    connect(rectTransform, &QQuickItem::widthChanged, this, &MovingBanner::Centre);
    Measure();
    Place(startPos);
    init = true;
    if (automatic || m_moveAtStart)
        Move();
}

void MovingBanner::Measure()
{
    distance = canvas->width();
    const double w = rectTransform->width() * rectTransform->scale();
    startX = distance * 0.5 + w;
    endX = -distance * 0.5 - w - padding;
    posY = rectTransform->y();
    startPos = QVector3D(float(startX), float(posY), 0);
    endPos = QVector3D(float(endX), float(posY), 0);
}

void MovingBanner::OnEnable()
{
    if (!init)
        return;
    Measure();
    Place(startPos);
    if (automatic)
        Move();
}

void MovingBanner::Move()
{
    if (!IsActive())
        return;
    if (!init) {
        m_moveAtStart = true;
        return;
    }
    // At rest a ribbon on screen must not jump back: the crossing under way holds where it stands, and the
    // one asked for follows it once the rest is over and that crossing has ended.
    if (m_resting && m_underWay) {
        m_again = true;
        return;
    }
    m_crossing.Stop();
    m_underWay = m_again = false;
    m_crossing = StartCoroutine(Cross());
}

Routine MovingBanner::EndOfRest()
{
    if (!m_resting)
        co_return;
    while (m_resting)
        (void)co_await WaitForSignal(this, &MovingBanner::restingChanged);
    // The wake comes from a touch, between frames, and the time of the last frame is not that of the next.
    co_await NextFrame();
}

Routine MovingBanner::Cross()
{
    if (std::exchange(first, false))
        co_await WaitForSeconds(startDelay);
    for (;;) {
        co_await EndOfRest();
        Measure();
        currentTime = 0;
        double pace = 1;
        m_underWay = true;
        while (currentTime <= timeOfTravel) {
            // At rest the ribbon slows to a stop where it stands and asks for no frame until the rest is
            // over; from there it picks up its pace again.
            const double delta = Clock::Get().DeltaTime();
            pace = std::clamp(pace + (m_resting ? -delta : delta) / settleTime, 0.0, 1.0);
            currentTime += delta * pace;
            normalizedValue = currentTime / timeOfTravel;
            Place(startPos + (endPos - startPos) * float(std::clamp(normalizedValue, 0.0, 1.0)));
            // Each turn ends in a wait, so that a frame that took no time cannot hold the ribbon here; come
            // to a stop at rest, it waits for the first frame after the rest.
            if (pace == 0 && m_resting)
                co_await EndOfRest();
            else
                co_await NextFrame();
        }
        m_underWay = false;
        // What was asked for meanwhile stands in for the end of this crossing.
        if (std::exchange(m_again, false))
            continue;
        co_await WaitForSeconds(interval);
        // The next announcement, which changes what the ribbon shows and starts its crossing, waits too.
        co_await EndOfRest();
        emit journeyEnd();
        if (!automatic)
            co_return;
    }
}

void MovingBanner::Place(const QVector3D& position)
{
    m_centre = position.x();
    Centre();
}

void MovingBanner::Centre()
{
    rectTransform->setX(distance * 0.5 + m_centre - rectTransform->width() * 0.5);
}

double MovingBanner::AnchoredX() const
{
    return rectTransform ? rectTransform->x() + rectTransform->width() * 0.5 - distance * 0.5 : 0;
}
