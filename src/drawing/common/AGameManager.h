#pragma once

#include "drawing/common/AudioSources.h"
#include "drawing/common/CameraDrag.h"

/// What the controllers of both tools share, and all that `ToolScreen` knows of them: the undo buttons, the
/// trash with its question, the shape counter, and the way from the screen to the picture.
class AGameManager : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    Q_PROPERTY(CameraDrag* cameraDrag MEMBER cameraDrag)
    Q_PROPERTY(AudioSources* audioSources MEMBER audioSources)
    Q_PROPERTY(bool canUndo READ CanUndo NOTIFY historyChanged)
    Q_PROPERTY(bool canRedo READ CanRedo NOTIFY historyChanged)
    Q_PROPERTY(bool confirmingTrash MEMBER m_confirmingTrash NOTIFY confirmingTrashChanged)
    Q_PROPERTY(double aspectRatio MEMBER m_aspectRatio NOTIFY shapeChanged)
    Q_PROPERTY(int shapeCount MEMBER m_shapeCount NOTIFY shapeChanged)
    Q_PROPERTY(QString shapeOrder MEMBER m_shapeOrder NOTIFY shapeChanged)

public:
    using Behaviour::Behaviour;

    virtual bool CanUndo() const = 0;
    virtual bool CanRedo() const = 0;
    Q_INVOKABLE virtual void UndoClickEvent() = 0;
    Q_INVOKABLE virtual void RedoClickEvent() = 0;
    Q_INVOKABLE void NextShape() { MoveShape(1); }
    Q_INVOKABLE void PreviousShape() { MoveShape(-1); }

    Q_INVOKABLE void ShowTrashConfirmDialog() { SetConfirmingTrash(true); }
    Q_INVOKABLE void TrashConfirmDialogEvent(bool yes);

    CameraDrag* cameraDrag = nullptr;
    AudioSources* audioSources = nullptr;

signals:
    void historyChanged();
    void confirmingTrashChanged();
    void shapeChanged();
    /// A tap at this point of the drawing area has filled something.
    void splashed(QPointF point, QColor color);

protected:
    void OnDisable() override { SetConfirmingTrash(false); }

    virtual void MoveShape(int step) = 0;
    /// Goes back to the question's untouched picture.
    virtual void Trash() = 0;

    void ShowShape(QSize picture, int index, int count);
    DrawingArea& Area() const { return *cameraDrag->cameraZoom->area; }
    /// Where a point of the drawing area lies in the picture: (0, 0) at its top left, (1, 1) at its far
    /// corner.
    QPointF InPicture(QPointF point) const;
    /// Whether the present or last press is one that a tool should act on.
    bool IsInteractable() const
    {
        return !m_confirmingTrash && !Area().IsRightClick() && !Area().HasPinched();
    }

private:
    void SetConfirmingTrash(bool asking)
    {
        Assign(m_confirmingTrash, asking, &AGameManager::confirmingTrashChanged);
    }

    bool m_confirmingTrash = false;
    double m_aspectRatio = 1;
    int m_shapeCount = 0;
    QString m_shapeOrder;
};
