#pragma once

#include <QJsonObject>

/// A promotion of the REST API, under the keys that it sends.
struct Pub {
    int id_pub = 0;
    QString name_pub;
    /// The banner picture's address; empty for none.
    QString banniere_pub;
    QString date_debut_pub;
    QString date_fin_pub;
    /// Empty for none.
    QString url_pub;

    static Pub FromJson(const QJsonObject& json)
    {
        return {.id_pub = json["id_pub"].toInt(),
                .name_pub = json["name_pub"].toString(),
                .banniere_pub = json["banniere_pub"].toString(),
                .date_debut_pub = json["date_debut_pub"].toString(),
                .date_fin_pub = json["date_fin_pub"].toString(),
                .url_pub = json["url_pub"].toString()};
    }

    QString Name() const { return name_pub; }
    QString Banner() const { return banniere_pub; }
    QString Start() const { return date_debut_pub; }
    QString End() const { return date_fin_pub; }
    QString Url() const { return url_pub; }

    bool operator==(const Pub&) const = default;
};
