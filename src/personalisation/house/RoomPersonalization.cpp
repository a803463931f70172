/*
 * Keeps one room's selection and lock flags as two records in the selected child's game state,
 * looked up by saveFile and lockFile. The loaders create a missing record from the configured
 * catalogue, and the savers replace a record instead of adding a second one. Flags live in m_types
 * in between, and ShowObjects turns them into object tiles and a wallpaper. Without a selected
 * child, loading and saving do nothing.
 */
#include "personalisation/house/RoomPersonalization.h"

#include "personalisation/Log.h"
#include "personalisation/shop/Lookup.h"

using namespace Personalization;

void RoomPersonalization::Open()
{
    qCInfo(logPersonalisation) << "-------------- open";
    LoadData();
    LoadLocked();
    ResetObj();
    DisplayType();
}

void RoomPersonalization::ResetObj()
{
    qCInfo(logPersonalisation).noquote() << "-------------- ResetObj" << room->objectName();
    // Needs a room that has a parent item. Comparing each sibling with the room shows one and
    // hides the others in a single pass.
    for (auto* sibling : room->parentItem()->childItems())
        sibling->setVisible(sibling == room);
    emit shown();
}

void RoomPersonalization::LoadData()
{
    if (!Info())
        return;
    auto& rooms = Info()->rooms;
    if (!FindBy(rooms, &RoomPersonalizationSave::roomName, saveFile)) {
        rooms.append({saveFile, SelectedElements(m_defaultTypes)});
        WriteChild();
    }
    // Looked up again, because the append above may have moved the list's elements.
    ReadDataFromSave(*FindBy(rooms, &RoomPersonalizationSave::roomName, saveFile));
    Valid();
    qCInfo(logPersonalisation).nospace() << "LastSave :" << m_lastSave.size();
}

// Recomputes the flags from scratch, so nothing of an earlier selection remains. An element whose
// item is locked or no longer in the catalogue is ignored.
void RoomPersonalization::ReadDataFromSave(const RoomPersonalizationSave& record)
{
    qCInfo(logPersonalisation) << "=================== ReadDataFromSave ============================";
    for (Type& type : m_types) {
        for (Choice& choice : type.Choices)
            choice.selected =
                !choice.Locked && record.selectedElements.contains(SelectedElement{type.name, choice.key});
        // A category that is newer than the record must not leave the room without its walls.
        if (type.getSelectedChoices().isEmpty()) {
            for (Choice& choice : type.Choices)
                choice.selected = choice.isDefault && !choice.Locked;
        }
    }
    ShowObjects();
}

void RoomPersonalization::LoadLocked()
{
    if (!Info())
        return;
    auto& records = Info()->roomsLock;
    if (!FindBy(records, &LockedStruct::lockName, lockFile)) {
        records.append(MakeLockRecord(m_defaultTypes, lockFile));
        WriteChild();
    }
    ReadLocks(*FindBy(records, &LockedStruct::lockName, lockFile));
}

void RoomPersonalization::SaveData()
{
    if (!Info())
        return;
    auto& rooms = Info()->rooms;
    const auto* saved = FindBy(rooms, &RoomPersonalizationSave::roomName, saveFile);
    // The distance from the list's first element is the index; -1 is only logged, since removal
    // depends on the pointer.
    const qsizetype index = saved ? saved - rooms.constData() : -1;
    qCInfo(logPersonalisation).nospace() << "index de save data :" << index;
    if (saved)
        rooms.removeAt(index);
    rooms.append({saveFile, SelectedElements(m_types)});
    WriteChild();
}

void RoomPersonalization::SaveLocked()
{
    if (!Info())
        return;
    auto& records = Info()->roomsLock;
    // A copy, not a reference: the next line removes the element it came from. Updating the old
    // record keeps its entries for items that the catalogue lacks.
    LockedStruct record = FindOrAppend(records, &LockedStruct::lockName, lockFile);
    records.removeIf([&](const LockedStruct& other) { return other.lockName == lockFile; });
    WriteDataToSave(record, m_types);
    records.append(record);
    WriteChild();
}

void RoomPersonalization::SaveAll()
{
    SaveData();
    SaveLocked();
}

void RoomPersonalization::Quit()
{
    qCInfo(logPersonalisation) << "============= quit ================";
    // Saving comes first, so that the reload makes the new selection the one that the base class
    // returns to. With no child neither step acts, and the base class goes back to the last valid
    // selection.
    SaveAll();
    LoadData();
    LoadLocked();
    PersonalizationBase::Quit();
}

void RoomPersonalization::ShowObjects()
{
    QList<ShopTile> objects;
    for (const Type& type : Types()) {
        for (const Choice& choice : type.Choices) {
            // Objects are listed whether selected or not, as their tiles carry the flag. An item
            // without a rectangle is wallpaper and matters only when selected.
            if (!choice.rect.isEmpty())
                objects.append(TileOf(type, choice));
            else if (choice.selected)
                Assign(m_wallpaper, IconOf(type, choice), &RoomPersonalization::wallpaperChanged);
        }
    }
    m_objects.Show(objects);
}
