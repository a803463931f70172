#pragma once

#include "drawing/common/AShapesManager.h"
#include "drawing/fill_forms/History.h"
#include "ui/LoadingBar.h"

namespace Zult::FillForms {

/// The colouring tool's albums of shapes; the first shape of the first album is the question's picture.
/// Their histories are stored when the app pauses and when the scene ends, and replayed at each opening.
class ShapesManager : public AShapesManager
{
    Q_OBJECT
    Q_PROPERTY(bool loadData MEMBER loadData)
    Q_PROPERTY(LoadingBar* loadingBar MEMBER loadingBar)
    Q_PROPERTY(int selectedAlbum MEMBER selectedAlbum)

public:
    struct Shape {
        /// Takes a picture, with a fresh copy to paint on and no fills.
        void SetSprite(const QImage& picture);

        QImage sprite;
        History history;
    };

    struct Album {
        std::vector<Shape> shapes;
        int lastSelectedShape = 0;
    };

    using AShapesManager::AShapesManager;

    QImage ReturnShapeSprite() override;
    void SaveHistory() const;
    /// The first picture of each album.
    Q_INVOKABLE QVariantList Covers() const;

    /// Null when there is none.
    Album* CurrentAlbum();
    Shape* CurrentShape();
    /// Puts at once what is left of the stored fills. Call it before changing a history.
    void FinishReplay() { Replay(m_toReplay.size()); }

    std::vector<Album> albums{1};
    int selectedAlbum = 0;
    bool loadData = true;
    LoadingBar* loadingBar = nullptr;

signals:
    void replayed();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override { FinishReplay(); }
    void OnDestroy() override { SaveHistory(); }

private:
    struct StoredFill {
        int album, shape, element;
    };

    void Replay(qsizetype count);

    QList<StoredFill> m_toReplay;
    qsizetype m_storedFills = 0;
    bool m_hasOpened = false;
};

} // namespace Zult::FillForms
