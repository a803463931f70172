#pragma once

#include "accounts/PlayerInfo.h"
#include "cloud/firestore/DocumentSnapshot.h"

#include <QDateTime>

/// A member of a class, as the class and report screens show it.
struct User {
    static User FromDocument(const DocumentSnapshot& document)
    {
        const auto info = PlayerInfo::FromJson(document["playerInfo"].ToText());
        return {
            .documentId = document.id,
            .name_user = document["name"].ToText(),
            .firstname_user = document["firstName"].ToText(),
            .email_user = document["email"].ToText(),
            .birthday = document["birthday"].ToDateTime(),
            .phoneNumber = document["phone"].ToText(),
            .gan = document["gan"].ToText(),
            .playerInfo = info ? std::optional(*info) : std::nullopt,
        };
    }

    QString documentId;
    QString name_user;
    QString firstname_user;
    QString email_user;
    QDateTime birthday;
    QString phoneNumber;
    QString gan;
    std::optional<PlayerInfo> playerInfo; ///< Absent when its text does not parse.
};
