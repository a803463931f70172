#pragma once

#include <QQuickItem>

/// One direction of a `Flickable`, whose class is private. Positions run from 0, the start, to 1, the end.
class ScrollAxis
{
public:
    ScrollAxis(QQuickItem* view, Qt::Orientation orientation)
        : m_view(view), m_horizontal(orientation == Qt::Horizontal)
    {
    }

    /// How far the content can move; 0 when it fits.
    double Range() const
    {
        return std::max(0.0, Read("contentWidth", "contentHeight") - Read("width", "height"));
    }
    double Offset() const { return Read("contentX", "contentY") - Read("originX", "originY"); }
    double Position() const { return Range() > 0 ? Offset() / Range() : 0; }
    void SetPosition(double position) const
    {
        m_view->setProperty(m_horizontal ? "contentX" : "contentY",
                            Read("originX", "originY") + position * Range());
    }

private:
    double Read(const char* horizontal, const char* vertical) const
    {
        return m_view->property(m_horizontal ? horizontal : vertical).toDouble();
    }

    QQuickItem* m_view;
    bool m_horizontal;
};
