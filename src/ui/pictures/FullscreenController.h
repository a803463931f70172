#pragma once

#include "platform/Behaviour.h"

/// Moves a picture, which must not be anchored, to fill a parent that it raises above its siblings, and back.
class FullscreenController : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* rawImage MEMBER rawImage REQUIRED)
    Q_PROPERTY(QQuickItem* parentImage MEMBER parentImage REQUIRED)
    Q_PROPERTY(QQuickItem* initialParent MEMBER initialParent)
    Q_PROPERTY(QQuickItem* fullscreenParent MEMBER fullscreenParent)

public:
    using Behaviour::Behaviour;

    Q_INVOKABLE void SetFullscreen(bool fullscreen);

    QQuickItem* rawImage = nullptr;
    /// The ground behind the picture, shown only in full screen.
    QQuickItem* parentImage = nullptr;
    /// Both are the picture's parent unless set.
    QQuickItem* initialParent = nullptr;
    QQuickItem* fullscreenParent = nullptr;

protected:
    void Start() override;

private:
    QRectF m_startRect;
    double m_startScale = 1;
    double m_startZ = 0;
};
