#pragma once

#include "platform/Platform.h"

/// What differs from one installation to another; docs/deployment.md explains each value. Start-up fills it
/// before the menu scene comes, so read it at the moment of use.
struct Deployment {
    static Deployment& Get() { return Platform::Get().Service<Deployment>(); }

    struct Firebase {
        QString projectId;
        QString apiKey;
        QString bucket;
        QString authOrigin = "https://identitytoolkit.googleapis.com";
        QString tokenOrigin = "https://securetoken.googleapis.com";
        QString firestoreOrigin = "https://firestore.googleapis.com";
        QString storageOrigin = "https://firebasestorage.googleapis.com";
    } firebase;

    /// The app's own API. An endpoint's address is `baseUrl`, which ends with "/", and its path.
    struct Rest {
        QString baseUrl;
        QString updateEmailPath = "account/email";
        QString updatePasswordPath = "account/password";
        QString contactPath = "contact";
        QString noticesPath = "notices";
        QString bannersPath = "banners";
    } rest;

    /// With no host, mail is written to the outbox folder.
    struct Smtp {
        QString host;
        int port = 587;
        QString sender; ///< Also the login.
        QString password;
        QString caFile; ///< Trusted in place of the system's authorities.
    } smtp;

    QString calendarOrigin;
    QString newsClassId;
    QString newsCourseId;
    QString contactAddress;
    QString birthdayLink;
};
