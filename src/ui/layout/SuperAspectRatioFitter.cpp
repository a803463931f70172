/*
 * Awake connects `changed` to Fit, so a ratio handed to Assign with that signal, or a new mode set
 * from QML, leads to a new layout. Resizes of the measured item go straight to Fit, while changes
 * of the implicit size pass through RefreshAspect first.
 */
#include "ui/layout/SuperAspectRatioFitter.h"

void SuperAspectRatioFitter::RefreshAspect()
{
    const QSizeF picture(Item()->implicitWidth(), Item()->implicitHeight());
    if (autoAspectRatio && !picture.isEmpty())
        Assign(aspectRatio, picture.width() / picture.height(), &SuperAspectRatioFitter::changed);
}

void SuperAspectRatioFitter::Awake()
{
    connect(this, &SuperAspectRatioFitter::changed, this, &SuperAspectRatioFitter::Fit);
    connect(Item(), &QQuickItem::implicitWidthChanged, this, &SuperAspectRatioFitter::RefreshAspect);
    connect(Item(), &QQuickItem::implicitHeightChanged, this, &SuperAspectRatioFitter::RefreshAspect);
    // The last two modes follow the parent's size, the others the item's own.
    if (const auto* measure = aspectMode >= FitInParent ? Item()->parentItem() : Item()) {
        connect(measure, &QQuickItem::widthChanged, this, &SuperAspectRatioFitter::Fit);
        connect(measure, &QQuickItem::heightChanged, this, &SuperAspectRatioFitter::Fit);
    }
    RefreshAspect();
    // RefreshAspect does nothing without a picture or with `autoAspectRatio` off, so the first
    // layout cannot depend on it.
    Fit();
}

void SuperAspectRatioFitter::Fit()
{
    if (!IsAlive() || aspectRatio <= 0)
        return;
    auto* item = Item();
    if (aspectMode == WidthControlsHeight) {
        item->setHeight(item->width() / aspectRatio);
    } else if (aspectMode == HeightControlsWidth) {
        item->setWidth(item->height() * aspectRatio);
    } else if (const auto* parent = item->parentItem(); parent && aspectMode != None) {
        const auto mode = aspectMode == FitInParent ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding;
        // With ratio 2 in a 400 by 300 parent, fitting gives 400 by 200 at y 50, enveloping 600 by
        // 300 at x -100.
        item->setSize(QSizeF(aspectRatio, 1).scaled(parent->size(), mode));
        item->setPosition({(parent->width() - item->width()) / 2, (parent->height() - item->height()) / 2});
    }
}
