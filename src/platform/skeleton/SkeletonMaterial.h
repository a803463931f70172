#pragma once

#include "platform/Platform.h"
#include "platform/skeleton/SkeletonTexture.h"

#include <QObject>

/// The material that all skeletons share: a new texture changes every one of them at once, in this scene
/// and the next.
class SkeletonMaterial : public QObject
{
    Q_OBJECT

public:
    static SkeletonMaterial& Shared() { return Platform::Get().Service<SkeletonMaterial>(); }

    /// Names the texture; empty until there is one.
    const QString& Key() const { return m_key; }
    const std::shared_ptr<const SkeletonTexture>& MainTexture() const { return m_texture; }

    void SetMainTexture(const QString& key, std::shared_ptr<const SkeletonTexture> texture)
    {
        m_key = key;
        m_texture = std::move(texture);
        emit changed();
    }

signals:
    void changed();

private:
    QString m_key;
    std::shared_ptr<const SkeletonTexture> m_texture;
};
