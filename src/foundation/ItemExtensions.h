#pragma once

#include <QQuickItem>

namespace ButtonExtensions {

/// Emits the button's `clicked`, even when it is disabled, without showing a press.
void Click(QObject* button);

} // namespace ButtonExtensions

namespace CanvasExtensions {

/// Fits a picture into its parent, less `padding` (a fraction of the parent), keeping the aspect ratio of its
/// implicit size and minding a quarter turn. Returns its size.
QSizeF SizeToParent(QQuickItem* picture, double padding = 0);

} // namespace CanvasExtensions

namespace RendererExtensions {

/// How many of the item's corners lie inside `screen`, whose right and top edges do not count.
int CountCornersVisibleFrom(const QQuickItem* item, const QQuickItem* screen);
bool IsVisibleFrom(const QQuickItem* item, const QQuickItem* screen);

} // namespace RendererExtensions

namespace TextInputExtensions {

void SetPasswordChar(QObject* input);
bool IsMasked(const QObject* input);
/// Shows a masked text, masks a shown one.
void PreviewPassword(QObject* input);
void PreviewPassword(QObject* input, bool preview);

} // namespace TextInputExtensions
