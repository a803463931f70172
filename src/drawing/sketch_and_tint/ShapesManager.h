#pragma once

#include "drawing/common/AShapesManager.h"
#include "drawing/common/CameraZoom.h"
#include "drawing/sketch_and_tint/DrawingContents.h"

namespace Zult::SketchAndTint::Logic {

/// The free-drawing tool's shapes, each with what is drawn on it. The first is the question's picture.
class ShapesManager : public AShapesManager
{
    Q_OBJECT
    Q_PROPERTY(CameraZoom* cameraZoom MEMBER cameraZoom)

public:
    explicit ShapesManager(QObject* parent = nullptr);

    void AddShape(const QImage& picture);
    DrawingContents& CurrentShape() const
    {
        return *shapes[std::clamp(lastSelectedShape, 0, int(shapes.size()) - 1)];
    }

    /// Captures the shape shown, which keeps the result as its picture, and cleans every shape.
    QImage ReturnShapeSprite() override;
    void ForgetQuestion() override;

    /// Never empty.
    std::vector<std::unique_ptr<DrawingContents>> shapes;
    int lastSelectedShape = 0;
    CameraZoom* cameraZoom = nullptr;

signals:
    /// Every stroke is about to go, also one still under the finger.
    void cleaning();

protected:
    void OnEnable() override;

private:
    void CleanShapes();
};

} // namespace Zult::SketchAndTint::Logic
