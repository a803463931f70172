#pragma once

#include <QImage>
#include <QQuickItem>

/// Shows a picture that a component holds in memory. Its implicit size is the picture's.
class ImageView : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage image READ Image WRITE SetImage NOTIFY imageChanged)
    Q_PROPERTY(bool empty READ IsEmpty NOTIFY imageChanged)
    Q_PROPERTY(FillMode fillMode MEMBER m_fillMode NOTIFY paintedRectChanged)
    Q_PROPERTY(QRectF paintedRect READ PaintedRect NOTIFY paintedRectChanged)

public:
    enum FillMode { Fit, Crop, Stretch };
    Q_ENUM(FillMode)

    explicit ImageView(QQuickItem* parent = nullptr);

    QImage Image() const { return m_image; }
    void SetImage(const QImage& image);
    bool IsEmpty() const { return m_image.isNull(); }
    /// Where the picture lies within the item.
    QRectF PaintedRect() const;

signals:
    void imageChanged();
    void paintedRectChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    QImage m_image;
    FillMode m_fillMode = Fit;
    bool m_textureStale = false;
};
