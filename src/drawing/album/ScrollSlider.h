#pragma once

#include "platform/Behaviour.h"

/// Turns the pages of an album, which lie side by side: by its buttons, its dots or a swipe.
class ScrollSlider : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double pitch READ Pitch WRITE SetPitch NOTIFY scrolled)
    Q_PROPERTY(double scroll MEMBER m_scroll NOTIFY scrolled)
    Q_PROPERTY(bool loop MEMBER loop)
    Q_PROPERTY(int currentGroupIndex READ CurrentGroupIndex NOTIFY groupChanged)
    Q_PROPERTY(QString currentGroupText READ CurrentGroupText NOTIFY groupChanged)
    Q_PROPERTY(bool hasNext READ HasNext NOTIFY groupChanged)
    Q_PROPERTY(bool hasPrevious READ HasPrevious NOTIFY groupChanged)

public:
    using Behaviour::Behaviour;

    /// Starts on the given page, without a glide.
    void Init(int groupCount, int groupIndex);
    Q_INVOKABLE void GoToGroup(int index);
    Q_INVOKABLE void NextGroup() { Turn(1); }
    Q_INVOKABLE void PreviousGroup() { Turn(-1); }

    Q_INVOKABLE void OnDragBegin();
    /// `travel` is the finger's way to the right since the drag began.
    Q_INVOKABLE void OnDrag(double travel);
    Q_INVOKABLE void OnDragEnd();

    /// From one page's edge to the next one's.
    double Pitch() const { return m_pitch; }
    void SetPitch(double pitch);
    int CurrentGroupIndex() const { return m_index; }
    QString CurrentGroupText() const { return QString("%1/%2").arg(m_count ? m_index + 1 : 0).arg(m_count); }
    bool HasNext() const { return m_index + 1 < m_count; }
    bool HasPrevious() const { return m_index > 0; }

    /// Turning past either end leads to the other.
    bool loop = true;

signals:
    void scrolled();
    void groupChanged();

protected:
    void Update() override;

private:
    void Turn(int step);
    void ScrollTo(double scroll) { Assign(m_scroll, scroll, &ScrollSlider::scrolled); }

    double m_pitch = 1;
    double m_scroll = 0;
    int m_count = 0;
    int m_index = 0;
    double m_scrollAtDrag = 0;
    /// When the finger was where, over the last moments of a drag.
    QList<std::pair<double, double>> m_trail;
};
