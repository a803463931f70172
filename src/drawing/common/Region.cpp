#include "drawing/common/Region.h"

#include <cstring>

namespace {

constexpr int blockSize = 16;
using Quad = QRgb __attribute__((vector_size(4 * sizeof(QRgb))));

/// Whether a whole block of pixels has this very colour: four vector loads on any processor.
bool IsBlockOf(const QRgb* pixels, QRgb color)
{
    Quad differences{};
    for (int i = 0; i < blockSize; i += 4) {
        Quad quad;
        std::memcpy(&quad, pixels + i, sizeof quad);
        differences |= quad ^ color;
    }
    return __builtin_reduce_or(differences) == 0;
}

QRgb* Row(QImage& picture, int y)
{
    return reinterpret_cast<QRgb*>(picture.scanLine(y));
}

} // namespace

/// A span fill. Nearly all of a region has one exact colour, so it moves by blocks and tests sums only where
/// the colour changes. `paint` must not match, or the fill would never end.
class Region::Scanner
{
public:
    Scanner(QImage& picture, QRgb paint, QRgb oldColor)
        : m_picture(picture), m_width(picture.width()), m_paint(paint), m_sum(Sum(oldColor))
    {
    }

    std::vector<Run> FillFrom(QPoint seed)
    {
        QRgb* row = Row(m_picture, seed.y());
        const int right = PaintRightward(row, seed.x(), seed.y());
        const int left = PaintLeftward(row, seed.x(), seed.y());
        m_spans = {{left, right, seed.y() - 1, -1}, {left, right, seed.y() + 1, 1}};
        while (!m_spans.empty()) {
            const Span span = m_spans.back();
            m_spans.pop_back();
            if (span.y >= 0 && span.y < m_picture.height())
                Scan(span);
        }
        return std::move(m_runs);
    }

private:
    /// Columns of row `y`, `right` excluded, whose neighbours in row `y - step` are painted.
    struct Span {
        int left, right, y, step;
    };

    void Scan(Span span)
    {
        QRgb* row = Row(m_picture, span.y);
        for (int x = span.left; x < span.right;) {
            if (Sum(row[x]) != m_sum) {
                const bool painted =
                    row[x] == m_paint && x + blockSize <= m_width && IsBlockOf(row + x, m_paint);
                x += painted ? blockSize : 1;
                continue;
            }
            const int left = x == span.left ? PaintLeftward(row, x, span.y) : x;
            x = PaintRightward(row, x, span.y);
            // The row we came from is looked at again only where this one overhangs it.
            if (left < span.left)
                m_spans.push_back({left, span.left, span.y - span.step, -span.step});
            if (x > span.right)
                m_spans.push_back({span.right, x, span.y - span.step, -span.step});
            m_spans.push_back({left, x, span.y + span.step, span.step});
        }
    }

    /// Paints from `x` on, and gives the first column left unpainted.
    int PaintRightward(QRgb* row, int x, int y)
    {
        const QRgb paint = m_paint;
        const int width = m_width;
        while (x < width && Sum(row[x]) == m_sum) {
            const QRgb color = row[x];
            const int start = x;
            for (; x + blockSize <= width && IsBlockOf(row + x, color); x += blockSize)
                std::fill_n(row + x, blockSize, paint);
            for (; x < width && row[x] == color; ++x)
                row[x] = paint;
            m_runs.push_back({start, y, x - start, color});
        }
        return x;
    }

    /// Paints what lies before `x`, and gives the leftmost column painted.
    int PaintLeftward(QRgb* row, int x, int y)
    {
        const QRgb paint = m_paint;
        while (x > 0 && Sum(row[x - 1]) == m_sum) {
            const QRgb color = row[x - 1];
            const int end = x;
            for (; x >= blockSize && IsBlockOf(row + x - blockSize, color); x -= blockSize)
                std::fill_n(row + x - blockSize, blockSize, paint);
            for (; x > 0 && row[x - 1] == color; --x)
                row[x - 1] = paint;
            m_runs.push_back({x, y, end - x, color});
        }
        return x;
    }

    QImage& m_picture;
    const int m_width;
    const QRgb m_paint;
    const int m_sum;
    std::vector<Span> m_spans;
    std::vector<Run> m_runs;
};

Region Region::Fill(QImage& picture, QPoint seed, QRgb newColor, QRgb oldColor)
{
    Q_ASSERT(picture.isNull() || picture.depth() == 32);
    Region region;
    if (!picture.valid(seed) || !ColorEquals(picture.pixel(seed), oldColor))
        return region;

    // A new colour that itself matches is put last, over one that does not.
    const QRgb paint = ColorEquals(newColor, oldColor) ? newColor ^ 1 : newColor;
    region.m_runs = Scanner(picture, paint, oldColor).FillFrom(seed);
    if (paint != newColor) {
        for (const Run& run : region.m_runs)
            std::fill_n(Row(picture, run.y) + run.x, run.length, newColor);
    }
    return region;
}

void Region::Restore(QImage& picture) const
{
    for (const Run& run : m_runs)
        std::fill_n(Row(picture, run.y) + run.x, run.length, run.oldColor);
}
