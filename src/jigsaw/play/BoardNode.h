#pragma once

#include "jigsaw/play/PieceAtlas.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTextureMaterial>

/// The scene graph of one jigsaw, in world units: its background, then all its pieces as one geometry.
class BoardNode : public QSGTransformNode
{
public:
    BoardNode(QQuickWindow* window, const PuzzleController& puzzle);

    void Follow(const PuzzleController& puzzle);

private:
    void FollowBackground(const PuzzleController& puzzle);
    void AddSprite(const PuzzlePiece& piece, QRect sprite, const QTransform& placement);

    QQuickWindow* m_window;
    std::vector<PieceAtlas::Sprites> m_sprites;
    std::unique_ptr<QSGTexture> m_atlas;
    std::vector<QSGGeometry::TexturedPoint2D> m_vertices;
    QSGOpacityNode* m_backgroundOpacity = new QSGOpacityNode;
    QSGGeometryNode* m_pieces = new QSGGeometryNode;
    QSGImageNode* m_background = nullptr;
    std::pair<qint64, QRgb> m_backgroundShown;
};
