#pragma once

#include "cloud/firestore/DocumentSnapshot.h"

/// An organisation: a document of `Campora`. A child's `Gan` is its name.
struct GanData {
    /// The `Gan` of a child who has chosen no organisation. An empty one was never asked.
    static constexpr char none[] = "none";

    GanData() = default;
    explicit GanData(const DocumentSnapshot& document) : name(document["name"].ToText()) {}

    QString name;
};
