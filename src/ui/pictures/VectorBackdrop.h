#pragma once

#include <QQuickItem>
#include <QUrl>

#include <memory>

/// An SVG picture that covers the item, its lower edge and its middle always in sight, or stretched over it,
/// drawn sharp at the item's size on screen. A picture whose top-level elements carry ids is drawn in layers,
/// each in a texture of its own element's size, and its `sky` at an eighth of its size, stretched (see
/// `PictureLayers`); the small ones share the scene graph's atlas. Any other picture is one texture of the
/// item's size. It keeps only the textures, which grounds of the same picture and size in one window share:
/// the picture is drawn again when the item's size, the source, the pixel ratio or the fill mode changes, or
/// when the scene graph lost the textures. The drawing starts on a worker thread as soon as the item shows
/// with a size, and the first frame that needs it waits for it. A hidden ground draws nothing new until it
/// shows.
class VectorBackdrop : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ Source WRITE SetSource NOTIFY sourceChanged)
    /// Device pixels per unit of the item.
    Q_PROPERTY(qreal pixelRatio READ PixelRatio WRITE SetPixelRatio NOTIFY pixelRatioChanged)
    Q_PROPERTY(FillMode fillMode READ GetFillMode WRITE SetFillMode NOTIFY fillModeChanged)

public:
    enum FillMode { Cover, Stretch };
    Q_ENUM(FillMode)

    explicit VectorBackdrop(QQuickItem* parent = nullptr);
    ~VectorBackdrop() override;

    const QUrl& Source() const { return m_source; }
    void SetSource(const QUrl& source);
    qreal PixelRatio() const { return m_pixelRatio; }
    void SetPixelRatio(qreal ratio);
    FillMode GetFillMode() const { return m_fillMode; }
    void SetFillMode(FillMode mode);

signals:
    void sourceChanged();
    void pixelRatioChanged();
    void fillModeChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    struct Drawing;

    /// The drawing that the item needs now; empty when it shows nothing or is hidden.
    std::shared_ptr<Drawing> Wanted() const;
    /// Takes a new value of something the drawing depends on, says so and draws again.
    template <class T>
    void Change(T& field, const T& value, void (VectorBackdrop::*changed)());
    /// Starts drawing on a worker thread what the next frame will need.
    void Prepare();

    QUrl m_source;
    qreal m_pixelRatio = 1;
    FillMode m_fillMode = Cover;
    std::shared_ptr<Drawing> m_pending; ///< Being drawn for the next frame.
    QString m_failed;                   ///< The drawing that could not be made, not to be tried again.
};
