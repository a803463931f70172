#pragma once

#include "accounts/PlayerInfo.h"
#include "platform/Routine.h"

#include <QDateTime>

struct DocumentSnapshot;

/// A child's profile: a `Users` document of type "student".
struct Child {
    /// A `playerInfo` that does not parse is logged, and read as empty.
    static Child FromDocument(const DocumentSnapshot& document);

    /// Merges the nine profile keys into the document. Once started, the write outlives the routine.
    /// For a child whose stored game state could not be read, `playerInfo` is left out, so as not to
    /// replace it.
    Routine UpdateChild() const;
    /// Deletes the document and, if that succeeds, takes the child off `Session::parent`'s list.
    Routine DeleteChild() const;

    /// The year 1 when there is no birthday.
    QDateTime GetBirthdayDateExact() const;
    /// Born after sunset, when the next Hebrew day has begun.
    bool IsBirthdayTomorrow() const { return GetBirthdayDateExact().time().hour() > 12; }
    QDateTime GetBirthdayDate() const { return GetBirthdayDateExact().addDays(IsBirthdayTomorrow() ? 1 : 0); }
    QString ToString() const;

    QString Name;
    QString Firstname;
    QString Email; ///< The adult's, which links the child to it.
    QString Phone;
    QString Gan;
    QString Birthday;       ///< See `Extension::ToFirebaseTimestamp`.
    bool Default_PI = true; ///< The profile picture follows the avatar.
    QString Infos_joueur;   ///< The text as it was loaded; `infoPlayer` is what changes and is written.
    QString Id_joueur;
    int Money = 0;
    PlayerInfo infoPlayer;
    /// False when `Infos_joueur` did not parse, and `infoPlayer` only stands in for it.
    bool infoPlayerRead = true;
};
