/*
 * Merges the adult's type into their `Users` document, leaving its other keys alone, and looks up
 * ids among the loaded children.
 */
#include "accounts/Parent.h"

#include "accounts/Users.h"

Routine Parent::UpdateParentType() const
{
    const QString id = id_parent;
    const Fields fields{{"type", type}};
    Users::Report(co_await Users::Collection().Document(id).Set(fields, SetOptions::MergeAll), "Updated user",
                  id);
}

bool Parent::HasChild(const QString& id) const
{
    return std::ranges::any_of(childs, [&](const auto& child) { return child->Id_joueur == id; });
}
