#pragma once

#include "accounts/PlayerInfo.h"
#include "platform/Behaviour.h"

/// What choosing a child needs of the pickers for the avatar and the rooms, which a higher floor supplies.
class AItemPicker : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")

public:
    using Behaviour::Behaviour;

    /// Takes the selected child's purchases.
    Q_INVOKABLE virtual void LoadLocked() = 0;
    /// Takes the selected child's choice of items.
    Q_INVOKABLE virtual void LoadData() = 0;
    /// Refreshes the tiles and the coins.
    Q_INVOKABLE virtual void DisplayType() = 0;
    /// Writes the choice to the selected child.
    Q_INVOKABLE virtual void SaveData() = 0;
};

/// What the avatar's `AItemPicker` offers besides.
class IAvatarPicker
{
public:
    virtual ~IAvatarPicker() = default;

    /// A new child's look.
    virtual CharacterPersonalizationSave GenerateRandom(int sexe) = 0;
    virtual void RebuildCharacter() = 0;
};
