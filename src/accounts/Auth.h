#pragma once

#include <QJsonObject>

/// The adult's credentials. They are kept only through `SaveSystem`, and the password is never logged.
struct Auth {
    static constexpr char typeName[] = "Auth";
    static constexpr char saveName[] = "auth";

    static Auth FromJson(const QJsonObject& json)
    {
        return {json["login"].toString(), json["pwd"].toString()};
    }
    QJsonObject ToJson() const { return {{"login", login}, {"pwd", pwd}}; }

    QString login;
    QString pwd;
};
