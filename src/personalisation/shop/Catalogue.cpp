/*
 * Turns a catalogue's JSON into Type values and holds the selection rules of a category. The
 * readers nest: LoadCatalogue reads types, each type its choices, and both share the gender flags.
 * Afterwards the flags inside the choices are the whole state, which Switch and SelectOnly change
 * and the other methods query.
 */
#include "personalisation/shop/Catalogue.h"

#include "personalisation/Log.h"
#include "personalisation/shop/Lookup.h"
#include "platform/Resources.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

namespace Personalization {
namespace {

GenderFilter ReadFilter(const QJsonValue& json)
{
    return {.boy = json["boy"].toBool(), .girl = json["girl"].toBool()};
}

Type::Choice ReadChoice(const QJsonValue& json)
{
    Type::Choice choice{ReadFilter(json)};
    choice.key = json["key"].toString();
    choice.picture = json["picture"].toString();
    const QJsonValue rect = json["rect"];
    // Missing coordinates read as zero, so an item without "rect" gets an empty rectangle, which
    // marks it as wallpaper in a room.
    choice.rect = {rect[0].toDouble(), rect[1].toDouble(), rect[2].toDouble(), rect[3].toDouble()};
    const QJsonObject palette = json["palette"].toObject();
    for (const QString& colour : palette.keys())
        choice.palette.insert(colour, palette[colour].toString());
    choice.price = json["price"].toInt();
    choice.Locked = choice.price > 0;
    choice.isDefault = json["isDefault"].toBool();
    // An explicit "selected" wins over the default flag, so an item can start selected without
    // being the default.
    choice.selected = json["selected"].toBool(choice.isDefault);
    return choice;
}

Type ReadType(const QJsonValue& json)
{
    Type type{ReadFilter(json)};
    type.name = json["name"].toString();
    type.Icon = json["icon"].toString();
    type.focus = json["focus"].toString();
    type.multipleChoice = json["multipleChoice"].toBool();
    for (const QJsonValue choice : json["choices"].toArray())
        type.Choices.append(ReadChoice(choice));
    return type;
}

} // namespace

bool GenderFilter::IsShownFor(std::optional<int> sexe) const
{
    if (!boy && !girl)
        return true;
    // An absent child matches neither constant and sees the thing. With only boy set, 1 gives
    // true, 0 gives false and no value gives true.
    return sexe == girlSexe ? girl : sexe == boySexe ? boy : true;
}

Type::Choice* Type::Find(const QString& key)
{
    return FindBy(Choices, &Choice::key, key);
}

const Type::Choice* Type::Find(const QString& key) const
{
    return FindBy(Choices, &Choice::key, key);
}

QList<Type::Choice> Type::getSelectedChoices() const
{
    QList<Choice> selected;
    std::ranges::copy_if(Choices, std::back_inserter(selected), &Choice::selected);
    return selected;
}

QString Type::GetRandomeChoice() const
{
    QList<Choice> unlocked = Choices;
    // Filters a copy, so the category itself is untouched. The empty case is split off below
    // because there would be no index to draw.
    unlocked.removeIf([](const Choice& choice) { return choice.Locked; });
    return unlocked.isEmpty() ? FallbackKey()
                              : unlocked[QRandomGenerator::global()->bounded(unlocked.size())].key;
}

QString Type::FallbackKey() const
{
    const auto found = std::ranges::find_if(Choices, &Choice::isDefault);
    // The fallback may itself be locked. A category without items yields an empty key, as value(0)
    // then returns a default-built choice.
    return found != Choices.end() ? found->key : Choices.value(0).key;
}

// The default item stands in when another is switched off, and gives way when another is switched
// on. It cannot be switched off by its own key. With default "a" in an exclusive group, switching
// "b" on leaves only "b", and switching "b" off brings back "a". In a multiple group the default
// returns even while other items remain on.
void Type::Switch(const QString& key, bool on)
{
    for (Choice& choice : Choices) {
        if (choice.key == key)
            choice.selected = on || choice.isDefault;
        else if (choice.isDefault)
            choice.selected = !on;
        else if (!multipleChoice)
            choice.selected = false;
    }
}

// Ignores both the default rule and multipleChoice; an unknown key leaves nothing selected.
void Type::SelectOnly(const QString& key)
{
    for (Choice& choice : Choices)
        choice.selected = choice.key == key;
}

Catalogue LoadCatalogue(const QString& name)
{
    const auto text = Resources::LoadText("catalogues/" + name);
    Catalogue types;
    for (const QJsonValue type : QJsonDocument::fromJson(text.value_or("").toUtf8()).array())
        types.append(ReadType(type));
    // A missing text, invalid JSON and a root that is not an array all end here as an empty list,
    // not as an error for the caller.
    if (types.isEmpty())
        qCWarning(logPersonalisation) << "Cannot read the catalogue" << name;
    return types;
}

} // namespace Personalization
