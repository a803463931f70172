/*
 * Converts a child's profile between its `Users` document and the `Child` struct, and deletes the
 * document. `FromDocument` records in `infoPlayerRead` whether the game state could be parsed, and
 * `UpdateChild` goes by it to decide whether that state may be written back.
 */
#include "accounts/Child.h"

#include "accounts/Session.h"
#include "accounts/Users.h"
#include "foundation/Extension.h"

namespace {

// Stands for a missing birthday, on loading as well as on reading the stored text back.
const QDate firstDay(1, 1, 1);

} // namespace

Child Child::FromDocument(const DocumentSnapshot& document)
{
    const QDateTime birthday = document["birthday"].ToDateTime();
    const QString infoText = document["playerInfo"].ToText();
    const auto info = PlayerInfo::FromJson(infoText);
    if (!info)
        qCCritical(logAccounts).noquote() << "Child" << document.id + ':' << info.error();

    return {
        .Name = document["name"].ToText(),
        .Firstname = document["firstName"].ToText(),
        .Email = document["email"].ToText(),
        .Phone = document["phone"].ToText(),
        .Gan = document["gan"].ToText(),
        .Birthday = Extension::ToFirebaseTimestamp(birthday.isValid() ? birthday : firstDay.startOfDay()),
        .Default_PI = document["default_PI"].ToBool(true),
        .Infos_joueur = infoText,
        .Id_joueur = document.id,
        .Money = document["money"].ToInt(),
        .infoPlayer = info.value_or({}),
        .infoPlayerRead = bool(info),
    };
}

Routine Child::UpdateChild() const
{
    // Copied before the await: the coroutine holds only `this`, and the child may be gone when the
    // write returns.
    const QString id = Id_joueur;
    // In a zone two hours ahead of UTC, midnight on day one is 22:00 UTC the day before, so
    // `std::max` picks midnight UTC instead.
    Fields fields{
        {"name", Name},
        {"firstName", Firstname},
        // East of Greenwich, the first local midnight lies before the first instant that the database takes.
        {"birthday", std::max(GetBirthdayDateExact(), firstDay.startOfDay(Qt::UTC))},
        {"default_PI", Default_PI},
        {"playerInfo", infoPlayer.ToJson()},
        {"email", Email},
        {"phone", Phone},
        {"gan", Gan},
        {"money", Money},
    };
    if (!infoPlayerRead) {
        // What stands in for it is empty, and would wipe the avatar, the rooms and the unlocked quizzes.
        fields.remove("playerInfo");
        qCWarning(logAccounts).noquote()
            << "Child" << id + ": its stored game state could not be read, so it is left as it is";
    }
    Users::Report(co_await Users::Collection().Document(id).Set(fields, SetOptions::MergeAll),
                  "Updated child", id);
}

Routine Child::DeleteChild() const
{
    // A copy is needed here above all: removing the child from the list below may release its last
    // owner, while the predicate still compares ids.
    const QString id = Id_joueur;
    // `Session::parent` is tested after the await, since the session may have changed during the
    // deletion.
    if (Users::Report(co_await Users::Collection().Document(id).Delete(), "Deleted child", id) &&
        Session::parent)
        Session::parent->childs.removeIf([&](const auto& child) { return child->Id_joueur == id; });
}

QDateTime Child::GetBirthdayDateExact() const
{
    return Extension::FromFirebaseTimestamp(Birthday).value_or(firstDay.startOfDay());
}

QString Child::ToString() const
{
    return QString(
               "name: %1\nfirstname: %2\nbirthday: %3\ninfos_joueur: %4\nid_joueur: %5\nmoney: %6\nemail: %7")
        .arg(Name, Firstname, Birthday, Infos_joueur, Id_joueur, QString::number(Money), Email);
}
