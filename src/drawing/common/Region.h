#pragma once

#include <QImage>

#include <vector>

/// The pixels that one fill changed, with the colours they had. Pictures have 32 bits to the pixel.
class Region
{
public:
    /// Neighbours in one row that had the same colour.
    struct Run {
        int x;
        int y;
        int length;
        QRgb oldColor;
    };

    /// The region test: the same r + g + b, whatever the alpha.
    static bool ColorEquals(QRgb target, QRgb color) { return Sum(target) == Sum(color); }
    /// Opaque black is an outline and transparent black is no picture: neither is ever filled.
    static bool IsBorder(QRgb color) { return color == 0xFF000000 || color == 0; }

    /// Paints all that matches `oldColor` and is joined to `seed` by its sides. A seed outside the picture,
    /// or one that does not match, gives an empty region.
    static Region Fill(QImage& picture, QPoint seed, QRgb newColor, QRgb oldColor);

    /// Puts the old colours back.
    void Restore(QImage& picture) const;
    const std::vector<Run>& Runs() const { return m_runs; }
    bool IsEmpty() const { return m_runs.empty(); }

private:
    class Scanner;

    static int Sum(QRgb color) { return qRed(color) + qGreen(color) + qBlue(color); }

    std::vector<Run> m_runs;
};
