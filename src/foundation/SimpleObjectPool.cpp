/*
 * Reuses items by keeping returned ones hidden and making a new copy when none is left. A
 * `PooledObject` child on each copy lets `ReturnObject` tell its own copies from foreign ones.
 */
#include "foundation/SimpleObjectPool.h"

#include "foundation/Log.h"
#include "platform/Behaviour.h"

QQuickItem* SimpleObjectPool::GetObject()
{
    // A copy destroyed while idle leaves a null `QPointer` behind.
    m_inactiveInstances.removeAll(nullptr);
    if (!m_inactiveInstances.isEmpty()) {
        QQuickItem* copy = m_inactiveInstances.takeLast();
        copy->setVisible(true);
        return copy;
    }

    auto* copy = qobject_cast<QQuickItem*>(delegate->create(delegate->creationContext()));
    if (!copy) {
        qCCritical(logFoundation).noquote()
            << "The pool's template is not an item:" << delegate->errorString();
        return nullptr;
    }
    copy->setParent(this);
    // As a child of the copy, the mark is deleted with it.
    new PooledObject(copy, this);
    return copy;
}

void SimpleObjectPool::ReturnObject(QQuickItem* toReturn)
{
    const auto* mark = toReturn->findChild<PooledObject*>({}, Qt::FindDirectChildrenOnly);
    if (!mark || mark->pool != this) {
        qCWarning(logFoundation).noquote()
            << toReturn->objectName() + " was returned to a pool it wasn't spawned from! Destroying.";
        Behaviour::Destroy(toReturn);
    } else if (!m_inactiveInstances.contains(toReturn)) {
        toReturn->setVisible(false);
        m_inactiveInstances.append(toReturn);
    }
}
