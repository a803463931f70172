#pragma once

#include "cloud/firestore/FieldValue.h"

/// A document as it was read.
struct DocumentSnapshot {
    QString id;
    Fields fields;
    bool exists = true;

    bool Contains(const QString& field) const { return fields.contains(field); }
    FieldValue operator[](const QString& field) const { return fields.value(field); }
};

/// The documents that a query found, in the order of their ids.
using QuerySnapshot = QList<DocumentSnapshot>;
