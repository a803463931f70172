/*
 * Converts between a catalogue's items and the records stored for a child, matching categories by
 * name and items by key, not by position. Reading changes only items that the record knows;
 * writing updates or adds entries and removes none.
 */
#include "personalisation/shop/Records.h"

#include "personalisation/shop/Lookup.h"

namespace Personalization {

LockedStruct MakeLockRecord(const Catalogue& types, const QString& name)
{
    LockedStruct record{.lockName = name};
    WriteDataToSave(record, types);
    return record;
}

// The default flag travels with the lock, so a record overrides the configured default too.
void ReadSavedData(const LockedStruct& record, Catalogue& types)
{
    for (Type& type : types) {
        const auto* lockedType = FindBy(record.locked, &LockedType::name, type.name);
        if (!lockedType)
            continue;
        for (Type::Choice& choice : type.Choices) {
            if (const auto* saved = FindBy(lockedType->lockedChoice, &LockedChoice::key, choice.key)) {
                choice.Locked = saved->locked;
                choice.isDefault = saved->isDefault;
            }
        }
    }
}

void WriteDataToSave(LockedStruct& record, const Catalogue& types)
{
    for (const Type& type : types) {
        // This reference points into record.locked and holds only until the next category is
        // appended, so it is used within this pass alone.
        LockedType& lockedType = FindOrAppend(record.locked, &LockedType::name, type.name);
        for (const Type::Choice& choice : type.Choices) {
            LockedChoice& saved = FindOrAppend(lockedType.lockedChoice, &LockedChoice::key, choice.key);
            saved.locked = choice.Locked;
            saved.isDefault = choice.isDefault;
        }
    }
}

QList<SelectedElement> SelectedElements(const Catalogue& types)
{
    QList<SelectedElement> elements;
    for (const Type& type : types) {
        for (const Type::Choice& choice : type.getSelectedChoices())
            elements.append({type.name, choice.key});
    }
    return elements;
}

} // namespace Personalization
