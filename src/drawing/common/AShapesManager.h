#pragma once

#include "platform/Behaviour.h"

#include <QImage>

/// A tool's side of the drawing question: it takes `imageModified` each time its screen is shown, and hands
/// the result back.
class AShapesManager : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    Q_PROPERTY(QImage imageModified MEMBER imageModified)
    Q_PROPERTY(QImage imageDownloaded MEMBER imageDownloaded)

public:
    using Behaviour::Behaviour;

    /// The whole picture as the child has made it; null when the tool has none.
    virtual QImage ReturnShapeSprite() = 0;
    /// A new question begins: nothing of the last one may show when the tool next opens.
    virtual void ForgetQuestion() {}

    /// The picture that the tool opens with.
    QImage imageModified;
    /// The question's untouched picture, to which the trash returns.
    QImage imageDownloaded;

signals:
    /// The tool has taken its picture.
    void opened();
};
