#include "news/banners/MovingBanner.h"

#include "platform/Clock.h"

void MovingBanner::Start()
{
    rectTransform = Item();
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
    m_crossing.Stop();
    m_crossing = StartCoroutine(Cross());
}

Routine MovingBanner::Cross()
{
    do {
        if (std::exchange(first, false))
            co_await WaitForSeconds(startDelay);
        while (m_resting)
            (void)co_await WaitForSignal(this, &MovingBanner::restingChanged);
        Measure();
        currentTime = 0;
        while (currentTime <= timeOfTravel) {
            currentTime += Clock::Get().DeltaTime();
            normalizedValue = currentTime / timeOfTravel;
            Place(startPos + (endPos - startPos) * float(std::clamp(normalizedValue, 0.0, 1.0)));
            co_await NextFrame();
        }
        co_await WaitForSeconds(interval);
        emit journeyEnd();
    } while (automatic);
}

void MovingBanner::Place(const QVector3D& position)
{
    rectTransform->setX(distance * 0.5 + position.x() - rectTransform->width() * 0.5);
}

double MovingBanner::AnchoredX() const
{
    return rectTransform ? rectTransform->x() + rectTransform->width() * 0.5 - distance * 0.5 : 0;
}
