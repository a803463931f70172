#pragma once

#include "accounts/Child.h"

/// The signed-in adult.
struct Parent {
    /// Merges `type` into the adult's document.
    Routine UpdateParentType() const;
    bool HasChild(const QString& id) const;

    QString email;
    /// The id of the adult's `Users` document. It and `type` are filled shortly after the sign-in.
    QString id_parent;
    QString type; ///< "parent" or "teacher".
    QList<std::shared_ptr<Child>> childs;
};
