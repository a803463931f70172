#pragma once

#include <QImage>

/// A transparent picture whose pixels are mapped for it alone, rather than taken from the heap: dropped, they
/// go back to the system at once, where the heap would most often keep them. For large pictures that live
/// only until their texture is made.
QImage MappedImage(QSize size);
