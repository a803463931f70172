#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

/// Keeps hidden copies of one template for reuse. It owns every copy it makes.
class SimpleObjectPool : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* delegate MEMBER delegate REQUIRED)
    Q_CLASSINFO("DefaultProperty", "delegate")

public:
    using QObject::QObject;

    /// A visible copy: the one returned last, or a new one. The caller gives it its place.
    Q_INVOKABLE QQuickItem* GetObject();
    /// Hides a copy and keeps it. Another pool's object is destroyed.
    Q_INVOKABLE void ReturnObject(QQuickItem* toReturn);

    QQmlComponent* delegate = nullptr;

private:
    QList<QPointer<QQuickItem>> m_inactiveInstances;
};

/// Marks a copy with the pool that made it.
class PooledObject : public QObject
{
    Q_OBJECT

public:
    PooledObject(QQuickItem* copy, SimpleObjectPool* pool) : QObject(copy), pool(pool) {}

    SimpleObjectPool* const pool;
};
