#pragma once

#include "platform/skeleton/AnimationState.h"

#include <QQuickItem>

/// Shows a skeleton in the shared material, its bounds stretched over the item, and plays its animations on
/// game time. It asks for frames only while it is visible and moving.
class SkeletonAnimation : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString source READ Source WRITE SetSource REQUIRED)
    /// Its loops come to their first pose and stand still meanwhile, and go on from there after.
    Q_PROPERTY(bool held READ IsHeld WRITE SetHeld NOTIFY heldChanged)

public:
    explicit SkeletonAnimation(QQuickItem* parent = nullptr);

    /// The name of a packaged skeleton, such as "skeletons/avatar".
    const QString& Source() const { return m_source; }
    void SetSource(const QString& source);
    bool IsHeld() const { return m_state.IsHeld(); }
    void SetHeld(bool held);

    Skeleton& GetSkeleton() { return m_skeleton; }
    const AnimationState& State() const { return m_state; }

    void SetAnimation(int track, const SkeletalAnimation& animation, bool loop, double timeScale);
    /// Moves the animations on and poses the skeleton; with 0, only poses it.
    void Advance(double seconds);

signals:
    void heldChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    void FollowFrames();

    QString m_source;
    Skeleton m_skeleton{std::make_shared<const SkeletonData>()};
    AnimationState m_state;
    QMetaObject::Connection m_frames;
};
