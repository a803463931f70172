/*
 * Eases a position towards the cursor: SetCursor starts the updates, and Update stops them once
 * the gap is negligible.
 */
#pragma once

#include "drawing/common/Easing.h"
#include "platform/Behaviour.h"
#include "platform/Clock.h"

/// The magnifier's camera: its `position` trails the `cursor`, and starts on it each time its item is shown.
class CursorZoomCamera : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QPointF cursor READ Cursor WRITE SetCursor)
    Q_PROPERTY(QPointF position MEMBER m_position NOTIFY positionChanged)

public:
    using Behaviour::Behaviour;

    QPointF Cursor() const { return m_cursor; }
    void SetCursor(QPointF cursor)
    {
        m_cursor = cursor;
        SetUpdating(true);
    }

signals:
    void positionChanged();

protected:
    void OnEnable() override { Assign(m_position, m_cursor, &CursorZoomCamera::positionChanged); }

    void Update() override
    {
        const QPointF left = m_cursor - m_position;
        // Covers a share of the gap, so the trail slows as it closes in: at 60 frames a second a
        // sixth each time, and the whole gap in a frame of 0.1 s or more.
        Assign(m_position, m_position + left * EasingStep(speed, Clock::Get().DeltaTime()),
               &CursorZoomCamera::positionChanged);
        SetUpdating(left.manhattanLength() > 1e-3);
    }

private:
    static constexpr double speed = 10;

    QPointF m_cursor;
    QPointF m_position;
};
