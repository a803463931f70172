#include "Figure.h"
#include "drawing/common/Region.h"

#include <QPainter>
#include <opencv2/imgproc.hpp>

namespace {

constexpr QRgb white = 0xFFFFFFFF;
constexpr QRgb red = 0xFFFF0000;

/// Rings on a white ground, which is 82 % of the picture and goes round every one of them.
QImage LineDrawing()
{
    QImage picture(2048, 2048, QImage::Format_ARGB32);
    picture.fill(white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 7));
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 6; ++column)
            painter.drawEllipse(QPointF(140 + 340 * column + row % 2 * 70, 170 + 340 * row), 77.5, 77.5);
    }
    return picture;
}

/// Our fill, with the record that undo needs, over OpenCV's on the same pixels as one 32-bit channel.
const Figure fill("fill", 0.8, [] {
    const QImage drawing = LineDrawing();
    QImage ours = drawing.copy(), theirs = drawing.copy();
    cv::Mat pixels(theirs.height(), theirs.width(), CV_32SC1, theirs.bits());
    const auto wipe = [&](QImage& picture) {
        return [&] { std::copy_n(drawing.constBits(), drawing.sizeInBytes(), picture.bits()); };
    };

    int area = 0;
    const double ourSeconds = SecondsFor([&] { Region::Fill(ours, {5, 5}, red, white); }, wipe(ours));
    const double theirSeconds =
        SecondsFor([&] { area = cv::floodFill(pixels, {5, 5}, cv::Scalar(int(red))); }, wipe(theirs));
    const bool sameWork = ours == theirs && qRound(100.0 * area / double(pixels.total())) == 82;
    return sameWork ? ourSeconds / theirSeconds : qInf();
});

} // namespace
