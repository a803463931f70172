/*
 * Holds the shapes and carries them from one question to the next. Before strokes are removed
 * `cleaning` is emitted, so that a stroke in progress can be let go; `opened` follows once the
 * pictures are in place.
 */
#include "drawing/sketch_and_tint/ShapesManager.h"

#include "drawing/Log.h"

namespace Zult::SketchAndTint::Logic {

ShapesManager::ShapesManager(QObject* parent) : AShapesManager(parent)
{
    // CurrentShape needs at least one shape, even before there is a picture.
    AddShape({});
}

void ShapesManager::AddShape(const QImage& picture)
{
    shapes.emplace_back(std::make_unique<DrawingContents>())->SetSprite(picture);
}

void ShapesManager::OnEnable()
{
    emit cleaning();
    if (!imageModified.isNull())
        shapes.front()->SetSprite(imageModified);
    emit opened();
}

QImage ShapesManager::ReturnShapeSprite()
{
    qCInfo(logDrawing) << "Preparing screen shot";
    if (cameraZoom)
        cameraZoom->RememberZoom();
    qCInfo(logDrawing) << "Capture screen shot";
    const QImage sprite = CurrentShape().Capture();
    qCInfo(logDrawing) << "Finish screen shot";
    // Only after the capture, which needs the strokes; the captured picture then replaces them.
    CleanShapes();
    CurrentShape().SetSprite(sprite);
    emit opened();
    return sprite;
}

void ShapesManager::ForgetQuestion()
{
    CleanShapes();
    if (cameraZoom)
        cameraZoom->ForgetZoom();
}

void ShapesManager::CleanShapes()
{
    emit cleaning();
    for (const auto& shape : shapes)
        shape->Clean();
}

} // namespace Zult::SketchAndTint::Logic
