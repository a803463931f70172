/*
 * Turns a child's game state into JSON text and back. Writing builds the text from small `Write`
 * overloads, one per type, joined by `Object` and `Array`; reading mirrors them with `Read`
 * functions, where a missing key gives an empty or zero value. The key names on the two sides must
 * stay the same, or what is saved is lost on the next load.
 */
#include "accounts/PlayerInfo.h"

#include "accounts/Log.h"

namespace {

// Qt's JSON objects sort their keys, so the text is put together here.

QString Object(std::initializer_list<std::pair<const char*, QString>> members)
{
    // The values must already be JSON, as they are inserted unchanged: the pair `sexe` and `1`
    // gives `{"sexe":1}`. The members keep the order in which they are listed.
    QStringList texts;
    for (const auto& [key, value] : members)
        texts << '"' + QString(key) + "\":" + value;
    return '{' + texts.join(',') + '}';
}

// The type of the list picks the right `Write` overload, which must be declared above the place
// that passes it.
template <class T>
QString Array(const QList<T>& elements, QString (*write)(const T&))
{
    QStringList texts;
    for (const T& element : elements)
        texts << write(element);
    return '[' + texts.join(',') + ']';
}

QString Write(const QString& text)
{
    // Qt does the escaping: the text goes into an array of one element, and the brackets are then
    // cut off. So `a"b` becomes `["a\"b"]` and ends as `"a\"b"`, quotes included.
    return QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact))
        .mid(1)
        .chopped(1);
}

QString Write(const SelectedElement& element)
{
    return Object({{"name", Write(element.name)}, {"key", Write(element.key)}});
}

QString Write(const RoomPersonalizationSave& room)
{
    return Object(
        {{"roomName", Write(room.roomName)}, {"selectedElements", Array(room.selectedElements, Write)}});
}

QString Write(const LockedChoice& choice)
{
    return Object({{"key", Write(choice.key)},
                   {"locked", choice.locked ? "true" : "false"},
                   {"isDefault", choice.isDefault ? "true" : "false"}});
}

QString Write(const LockedType& type)
{
    return Object({{"name", Write(type.name)}, {"lockedChoice", Array(type.lockedChoice, Write)}});
}

QString Write(const LockedStruct& lock)
{
    return Object({{"lockName", Write(lock.lockName)}, {"locked", Array(lock.locked, Write)}});
}

template <class T>
QList<T> ReadAll(const QJsonValue& array, T (*read)(const QJsonValue&))
{
    // Anything but an array, or a missing key, gives an empty list.
    QList<T> elements;
    for (const QJsonValue& element : array.toArray())
        elements << read(element);
    return elements;
}

QString ReadText(const QJsonValue& json)
{
    return json.toString();
}

SelectedElement ReadElement(const QJsonValue& json)
{
    return {json["name"].toString(), json["key"].toString()};
}

RoomPersonalizationSave ReadRoom(const QJsonValue& json)
{
    return {json["roomName"].toString(), ReadAll(json["selectedElements"], ReadElement)};
}

LockedChoice ReadChoice(const QJsonValue& json)
{
    // A missing flag reads as false, so a choice without `locked` counts as unlocked.
    return {json["key"].toString(), json["locked"].toBool(), json["isDefault"].toBool()};
}

LockedType ReadType(const QJsonValue& json)
{
    return {json["name"].toString(), ReadAll(json["lockedChoice"], ReadChoice)};
}

LockedStruct ReadLock(const QJsonValue& json)
{
    return {json["lockName"].toString(), ReadAll(json["locked"], ReadType)};
}

} // namespace

Result<PlayerInfo> PlayerInfo::FromJson(const QString& json)
{
    // An empty text is a valid empty state, not an error, so a child without game state can still
    // have one saved.
    if (json.trimmed().isEmpty())
        return PlayerInfo();
    const auto document = QJsonDocument::fromJson(json.toUtf8());
    // Broken JSON or a bare array must be an error: an empty state returned here would pass for
    // the real one and be written over it.
    if (!document.isObject())
        return Error{"The playerInfo text is not a JSON object", Error::Kind::DataProcessing};

    return PlayerInfo{
        .version = document["version"].toString(),
        .character = {document["character"]["sexe"].toInt(),
                      ReadAll(document["character"]["selectedElements"], ReadElement)},
        .characterLock = ReadLock(document["characterLock"]),
        .rooms = ReadAll(document["rooms"], ReadRoom),
        .roomsLock = ReadAll(document["roomsLock"], ReadLock),
        .profile_picture = document["profile_picture"].toString(),
        .tutos = ReadAll(document["tutos"], ReadText),
        .unlockedQuizs = ReadAll(document["unlockedQuizs"], ReadText),
    };
}

QString PlayerInfo::ToJson() const
{
    // This order is the order in the text. A new field needs its line here and its counterpart in
    // `FromJson`.
    return Object({
        {"version", Write(version)},
        {"character", Object({{"sexe", QString::number(character.sexe)},
                              {"selectedElements", Array(character.selectedElements, Write)}})},
        {"characterLock", Write(characterLock)},
        {"rooms", Array(rooms, Write)},
        {"roomsLock", Array(roomsLock, Write)},
        {"profile_picture", Write(profile_picture)},
        {"tutos", Array(tutos, Write)},
        {"unlockedQuizs", Array(unlockedQuizs, Write)},
    });
}

void PlayerInfo::AddTutoStep(const QString& pStep)
{
    // A step is stored once however often it is reported, but the line below is logged at each
    // call.
    if (!CheckTutoStep(pStep))
        tutos << pStep;
    qCInfo(logAccounts).noquote() << "Tutorial done :" << pStep;
}

void PlayerInfo::AddUnlockedQuiz(const QString& unlockedQuiz)
{
    // Keeps the list free of duplicates, as for the tutorial steps.
    if (!CheckUnlockedQuiz(unlockedQuiz))
        unlockedQuizs << unlockedQuiz;
    qCInfo(logAccounts).noquote() << "Quiz unlocked :" << unlockedQuiz;
}
