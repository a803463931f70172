/*
 * Builds a premultiplied ARGB image over an anonymous memory mapping and gives QImage a cleanup
 * function that unmaps it when the last copy sharing the pixels goes.
 */
#include "platform/MappedImage.h"

#include <sys/mman.h>

namespace {

struct Mapping {
    void* pixels;
    size_t bytes;
};

} // namespace

QImage MappedImage(QSize size)
{
    // Four bytes a pixel, widened before the multiplication: 1000 × 500 gives 4000 bytes a line
    // and 2,000,000 in all.
    const qsizetype bytesPerLine = qsizetype(size.width()) * 4;
    const size_t bytes = size_t(bytesPerLine) * size.height();
    // Anonymous pages come zeroed: transparent already.
    void* pixels = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    // A length of zero fails too, so an empty size also ends up here.
    if (pixels == MAP_FAILED) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        return image;
    }
    const auto unmap = [](void* info) {
        const auto* mapping = static_cast<Mapping*>(info);
        munmap(mapping->pixels, mapping->bytes);
        delete mapping;
    };
    return {static_cast<uchar*>(pixels),
            size.width(),
            size.height(),
            bytesPerLine,
            QImage::Format_ARGB32_Premultiplied,
            unmap,
            new Mapping{pixels, bytes}};
}
