#pragma once

#include "media/AMediaLoader.h"

#include <QImage>

/// The picture of a news item. `ImageFromURLView` shows it.
class ImageFromURL : public AMediaLoader
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage texture READ Texture NOTIFY changed)
    Q_PROPERTY(QSizeF area MEMBER m_area NOTIFY changed)
    Q_PROPERTY(float margin READ Margin NOTIFY changed)

public:
    using AMediaLoader::AMediaLoader;

    QImage Texture() const { return m_texture; }
    /// The share of `area`'s width left free on each side.
    float Margin() const;

signals:
    void changed();

protected:
    void FollowURL() override;

private:
    Routine Download();

    QImage m_texture;
    QSizeF m_area;
};
