#include "ui/pictures/VectorBackdrop.h"

#include "ui/Log.h"

#include <QPainter>
#include <QQmlFile>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSvgRenderer>
#include <QThreadPool>

#include <cmath>
#include <mutex>

/// One picture at one size. Whichever thread comes first draws it; the other waits for it to be done.
struct VectorBackdrop::Drawing {
    QString file;
    QSizeF room; ///< In device pixels.

    bool Matches(const Drawing& other) const { return file == other.file && room == other.room; }

    QImage Take()
    {
        std::call_once(m_once, [this] { m_image = Draw(); });
        return std::exchange(m_image, {});
    }

    void DrawAhead()
    {
        std::call_once(m_once, [this] { m_image = Draw(); });
    }

private:
    QImage Draw() const
    {
        QSvgRenderer svg(file);
        if (!svg.isValid() || svg.viewBoxF().isEmpty()) {
            qCWarning(logUi) << "Cannot draw the picture" << file;
            return {};
        }
        QImage image(QSize(std::ceil(room.width()), std::ceil(room.height())), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        svg.render(&painter, Covering(svg.viewBoxF().size(), room));
        return image;
    }

    std::once_flag m_once;
    QImage m_image;
};

VectorBackdrop::VectorBackdrop(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

VectorBackdrop::~VectorBackdrop() = default;

void VectorBackdrop::SetSource(const QUrl& source)
{
    if (source == m_source)
        return;
    m_source = source;
    emit sourceChanged();
    Prepare();
    update();
}

void VectorBackdrop::SetPixelRatio(qreal ratio)
{
    if (qFuzzyCompare(ratio, m_pixelRatio))
        return;
    m_pixelRatio = ratio;
    emit pixelRatioChanged();
    Prepare();
    update();
}

QRectF VectorBackdrop::Covering(QSizeF picture, QSizeF room)
{
    const QSizeF size = picture.scaled(room, Qt::KeepAspectRatioByExpanding);
    return {QPointF((room.width() - size.width()) / 2, room.height() - size.height()), size};
}

std::shared_ptr<VectorBackdrop::Drawing> VectorBackdrop::Wanted() const
{
    const QString file = QQmlFile::urlToLocalFileOrQrc(m_source);
    if (file.isEmpty() || size().isEmpty() || !isVisible())
        return {};
    auto drawing = std::make_shared<Drawing>();
    drawing->file = file;
    drawing->room = size() * m_pixelRatio;
    return drawing;
}

void VectorBackdrop::Prepare()
{
    const auto wanted = Wanted();
    if (!wanted || !window() || !isComponentComplete() || (m_shown && m_shown->Matches(*wanted)) ||
        (m_pending && m_pending->Matches(*wanted)))
        return;
    m_pending = wanted;
    QThreadPool::globalInstance()->start([wanted] { wanted->DrawAhead(); });
    update();
}

void VectorBackdrop::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        Prepare();
}

void VectorBackdrop::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged || change == ItemSceneChange)
        Prepare();
}

QSGNode* VectorBackdrop::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    auto* node = static_cast<QSGImageNode*>(old);
    if (!node && m_textured)
        m_shown = nullptr; // The scene graph let go of the texture.
    // A hidden ground keeps what it shows, and draws nothing new until it shows.
    const auto wanted = Wanted();
    if (m_source.isEmpty() || size().isEmpty() || (wanted && !(m_shown && m_shown->Matches(*wanted)))) {
        delete std::exchange(node, nullptr);
        m_shown = nullptr;
    }
    if (wanted && !m_shown) {
        m_shown = m_pending && m_pending->Matches(*wanted) ? m_pending : wanted;
        m_pending = nullptr;
        if (const QImage picture = m_shown->Take(); !picture.isNull()) {
            node = window()->createImageNode();
            node->setOwnsTexture(true);
            node->setFiltering(QSGTexture::Linear);
            node->setTexture(window()->createTextureFromImage(picture));
        }
    }
    m_textured = node;
    if (node) {
        // The texture holds whole pixels; the item's own part of it is mapped one to one.
        node->setRect(boundingRect());
        node->setSourceRect(QRectF(QPointF(), m_shown->room));
    }
    return node;
}
