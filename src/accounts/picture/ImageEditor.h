#pragma once

#include "accounts/picture/PhotoPlacement.h"
#include "ui/panels/PanelDictionnary.h"

/// Places a photo under a frame, and keeps what lies there as the selected child's picture.
class ImageEditor : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* target MEMBER target REQUIRED)
    Q_PROPERTY(FadeEffect* panelEdit MEMBER panelEdit REQUIRED)
    Q_PROPERTY(FadeEffect* panelBase MEMBER panelBase REQUIRED)
    Q_PROPERTY(QImage photo READ Photo NOTIFY photoChanged)
    Q_PROPERTY(QRectF area READ Area NOTIFY areaChanged)

public:
    /// In pixels: sharp where it is shown, and small enough for the child's document.
    static constexpr int pictureSide = 256;

    using Behaviour::Behaviour;

    void SetImage(const QImage& sprite);
    void StartEditing();
    /// Stores nothing.
    Q_INVOKABLE void EndEditing();
    Q_INVOKABLE void Zoom(double increment);
    Q_INVOKABLE void Drag(QPointF by);
    /// Crops, stores the picture and ends editing.
    Q_INVOKABLE void TakeScreenshot();

    QImage Photo() const { return m_photo; }
    QRectF Area() const { return m_placement.Area(); }

    /// The frame, a square.
    QQuickItem* target = nullptr;
    FadeEffect* panelEdit = nullptr;
    FadeEffect* panelBase = nullptr;

signals:
    void photoChanged();
    void areaChanged();
    /// With the new image string.
    void validation(const QString& picture);

private:
    void Validate(const QImage& picture);

    QImage m_photo;
    PhotoPlacement m_placement;
};
