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
        /// Takes a picture, with a fresh copy to paint on and no fills. The fills belong to `question`, the
        /// untouched picture that `picture` was made from, or else to `picture` itself.
        void SetSprite(const QImage& picture, const QImage& question = {});
        /// Takes the picture again and keeps the fills, if they belong to the same picture and child; false,
        /// changing nothing, if not. The fills can still be undone on the very picture that they left.
        bool Reopen(const QImage& picture, const QImage& question);

        QImage sprite;
        History history;
    };

    struct Album {
        std::vector<Shape> shapes;
        int lastSelectedShape = 0;
    };

    using AShapesManager::AShapesManager;

    QImage ReturnShapeSprite() override;
    /// The next opening takes its fills from the store, even for the same picture.
    void ForgetQuestion() override { m_sameQuestion = false; }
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
    bool m_sameQuestion = false;
};

} // namespace Zult::FillForms
