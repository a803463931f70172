#pragma once

#include "drawing/sketch_and_tint/GameManager.h"

namespace Zult::SketchAndTint::Logic {

/// Shows the controller's current shape, stretched over the item. Each tile is a texture of its own, so that
/// a stroke sends the graphics card only the few that it has just touched.
class ShapesCanvas : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(Zult::SketchAndTint::Logic::GameManager* gameManager READ Manager WRITE SetManager)

public:
    explicit ShapesCanvas(QQuickItem* parent = nullptr);

    GameManager* Manager() const { return m_manager; }
    void SetManager(GameManager* manager);

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    void FollowShape();

    QPointer<GameManager> m_manager;
    QMetaObject::Connection m_changes;
    QRegion m_changed;
    QSize m_tiledSize;
};

} // namespace Zult::SketchAndTint::Logic
