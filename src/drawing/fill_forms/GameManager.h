#pragma once

#include "drawing/common/AGameManager.h"
#include "drawing/fill_forms/ShapesManager.h"

namespace Zult::FillForms {

/// The colouring screen's controller: a tap fills the region under it with the current brush's colour.
class GameManager : public AGameManager
{
    Q_OBJECT
    Q_PROPERTY(Zult::FillForms::ShapesManager* shapesManager MEMBER shapesManager)
    Q_PROPERTY(QImage picture READ Picture NOTIFY historyChanged)
    Q_PROPERTY(QVariantList brushes READ Brushes CONSTANT)
    Q_PROPERTY(QColor currentBrush MEMBER m_currentBrush NOTIFY currentBrushChanged)

public:
    explicit GameManager(QObject* parent = nullptr);

    /// Each is { name: a text key, value: its colour }.
    static QVariantList Brushes();
    Q_INVOKABLE void BrushClickEvent(QColor brush)
    {
        Assign(m_currentBrush, brush, &GameManager::currentBrushChanged);
    }

    QImage Picture() const;
    bool CanUndo() const override;
    bool CanRedo() const override;
    void UndoClickEvent() override { Change(&History::Undo); }
    void RedoClickEvent() override { Change(&History::Redo); }
    void ResetToDownloadedImage();
    /// Takes back every fill of this visit, for good.
    Q_INVOKABLE void CleanCurrentShape();
    /// Forgets the fills, and leaves the picture as it is.
    Q_INVOKABLE void ResetHistory() { Change(&History::Reset); }

    ShapesManager* shapesManager = nullptr;

signals:
    void currentBrushChanged();

protected:
    void Awake() override;
    void MoveShape(int) override { LoadCurrentShape(); }
    void Trash() override { ResetToDownloadedImage(); }

private:
    /// Shows the first shape of the album: the one that the question takes back.
    void LoadCurrentShape();
    void FillAt(QPointF point);
    void Change(const std::function<void(History&)>& change);
    History* CurrentHistory() const;

    QColor m_currentBrush;
};

} // namespace Zult::FillForms
