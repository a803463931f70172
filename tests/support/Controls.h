#pragma once

#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

/// What a finger can tap or drag below `item`, each with its accessible name and where it lies in the window.
inline QList<std::pair<QString, QRectF>> Controls(const QQuickItem* item)
{
    QList<std::pair<QString, QRectF>> controls;
    if (!item->isVisible() || item->opacity() == 0)
        return controls;
    const QMetaObject* type = item->metaObject();
    const bool tapped = type->indexOfSignal("clicked()") >= 0 && type->indexOfProperty("sound") >= 0;
    if (tapped || item->inherits("QQuickSlider"))
        controls.append({item->property("text").toString(), item->mapRectToScene(item->boundingRect())});
    for (const QQuickItem* child : item->childItems())
        controls << Controls(child);
    return controls;
}

/// On a window of 1280 × 800, the canvas itself: each control on screen is at least `least` across, lies
/// wholly inside the window, and is clear of every other.
inline void ExpectControlsOfSize(const QQuickItem* screen, const QString& when, qreal least)
{
    ASSERT_EQ(screen->window()->size(), QSize(1280, 800));
    const QRectF window(QPointF(), screen->window()->size());
    auto controls = Controls(screen);
    // Such as the pages of an album that are not turned to.
    controls.removeIf([&](const auto& control) { return !window.intersects(control.second); });
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const auto& [name, place] = controls[i];
        EXPECT_GE(std::min(place.width(), place.height()), least)
            << name.toStdString() << " in " << when.toStdString();
        EXPECT_TRUE(window.contains(place)) << name.toStdString() << " in " << when.toStdString();
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            EXPECT_FALSE(place.intersects(controls[j].second))
                << name.toStdString() << " and " << controls[j].first.toStdString() << " in "
                << when.toStdString();
        }
    }
}

/// As big as a child's finger needs.
inline void ExpectChildSizedControls(const QQuickItem* screen, const QString& when)
{
    ExpectControlsOfSize(screen, when, 80);
}
