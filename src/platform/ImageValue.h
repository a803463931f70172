#pragma once

#include <QImage>
#include <QQmlEngine>

/// Makes `QImage` a type that qmllint knows, so that pictures can be bound to an `ImageView`.
struct ImageValue {
    Q_GADGET
    QML_FOREIGN(QImage)
    QML_ANONYMOUS
};
