#pragma once

#include "platform/Behaviour.h"

#include <QVector3D>

/// Slides its item from beyond the right edge of `canvas` to beyond its left edge, again and again. Positions
/// are those of the item's centre, from the canvas's centre; the item keeps its height.
class MovingBanner : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* canvas MEMBER canvas REQUIRED)
    Q_PROPERTY(double timeOfTravel MEMBER timeOfTravel)
    Q_PROPERTY(bool automatic MEMBER automatic)
    Q_PROPERTY(double interval MEMBER interval)
    Q_PROPERTY(double startDelay MEMBER startDelay)
    Q_PROPERTY(double padding MEMBER padding)
    /// A crossing under way comes to a stop where it stands, and goes on from there when the rest is over;
    /// the next announcement waits for it too.
    Q_PROPERTY(bool resting MEMBER m_resting NOTIFY restingChanged)

public:
    using Behaviour::Behaviour;

    /// Seconds in which a crossing comes to a stop as the rest begins, and takes up its pace again after it.
    static constexpr double settleTime = 0.5;

    /// Starts a crossing, in place of one under way; at rest, after it. Nothing while the banner is hidden:
    /// it starts again from the right when it shows.
    Q_INVOKABLE void Move();

    double NormalizedValue() const { return normalizedValue; }
    double StartX() const { return startX; }
    double EndX() const { return endX; }
    /// Where the item's centre stands, from the canvas's centre.
    double AnchoredX() const;

    QPointer<QQuickItem> canvas;
    /// Seconds for one crossing.
    double timeOfTravel = 5;
    /// Crossings start by themselves and follow one another.
    bool automatic = true;
    /// Seconds of pause after each crossing.
    double interval = 0;
    /// Seconds before the first crossing.
    double startDelay = 0;
    /// How far past the left edge a crossing ends.
    double padding = 0;

signals:
    /// After each crossing and its rest.
    void journeyEnd();
    void restingChanged();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override
    {
        m_crossing.Stop();
        m_underWay = m_again = false;
    }

private:
    /// Follows the canvas's width, which a turned or resized screen changes.
    void Measure();
    Routine Cross();
    /// Returns at once when there is no rest, else on the first frame after it.
    Routine EndOfRest();
    void Place(const QVector3D& position);
    /// Puts the item's centre where it was placed last.
    void Centre();

    QQuickItem* rectTransform = nullptr;
    double currentTime = 0;
    double distance = 0;
    double normalizedValue = 0;
    double startX = 0;
    double endX = 0;
    double posY = 0;
    double m_centre = 0; ///< Where the item's centre was placed last.
    QVector3D startPos;
    QVector3D endPos;
    bool init = false;
    bool first = true;
    bool m_moveAtStart = false;
    bool m_resting = false;
    bool m_underWay = false; ///< Between the right edge and the left one.
    bool m_again = false;    ///< A crossing was asked for at rest while one was under way.
    RoutineHandle m_crossing;
};
