#pragma once

#include "accounts/PlayerInfo.h"
#include "personalisation/shop/Catalogue.h"

/// Between a picker's categories and what a child's `PlayerInfo` keeps of them.
namespace Personalization {

LockedStruct MakeLockRecord(const Catalogue& types, const QString& name);
/// Copies the saved lock and default flags into the items. One that the record lacks keeps its own.
void ReadSavedData(const LockedStruct& record, Catalogue& types);
/// The reverse. Items newer than the record are added to it, so that their purchase is kept.
void WriteDataToSave(LockedStruct& record, const Catalogue& types);

/// Every selected item, in the order of the categories and then of their items.
QList<SelectedElement> SelectedElements(const Catalogue& types);

} // namespace Personalization
