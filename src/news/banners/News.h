#pragma once

#include <QJsonObject>

/// A notice of the REST API, under the keys that it sends.
struct News {
    int id_actu = 0;
    QString name_actu;
    /// The banner picture's address; empty for none.
    QString banniere_actu;
    QString date_debut_actu;
    QString date_fin_actu;
    /// Empty for none.
    QString url_actu;

    static News FromJson(const QJsonObject& json)
    {
        return {.id_actu = json["id_actu"].toInt(),
                .name_actu = json["name_actu"].toString(),
                .banniere_actu = json["banniere_actu"].toString(),
                .date_debut_actu = json["date_debut_actu"].toString(),
                .date_fin_actu = json["date_fin_actu"].toString(),
                .url_actu = json["url_actu"].toString()};
    }

    QString Name() const { return name_actu; }
    QString Banner() const { return banniere_actu; }
    QString Start() const { return date_debut_actu; }
    QString End() const { return date_fin_actu; }
    QString Url() const { return url_actu; }

    bool operator==(const News&) const = default;
};
