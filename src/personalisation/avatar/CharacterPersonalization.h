#pragma once

#include "personalisation/avatar/CharacterController.h"
#include "personalisation/shop/PersonalizationBase.h"

/// The avatar's picker: its gender, its look, and the profile picture taken from its head.
class CharacterPersonalization : public PersonalizationBase, public IAvatarPicker
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<CharacterController> characterControllers READ CharacterControllers)
    Q_PROPERTY(int gender READ Gender NOTIFY genderChanged)

public:
    using PersonalizationBase::PersonalizationBase;

    void LoadLocked() override;
    void LoadData() override;
    void SaveLocked() override;
    void SaveData() override;
    void Quit() override;

    /// Dresses every avatar in the selected items.
    Q_INVOKABLE void RebuildCharacter() override;
    Q_INVOKABLE void ChangeSexe(int sexe);
    /// A new child's look, from the items that are free. The picker takes it only while no child is selected.
    CharacterPersonalizationSave GenerateRandom(int sexe) override;
    /// Makes the avatar's head the child's profile picture, and writes the child.
    void SaveCharacterPI();

    /// The gender toggle that is on: 0 girl, 1 boy, -1 neither.
    int Gender() const { return m_gender; }
    QQmlListProperty<CharacterController> CharacterControllers() { return {this, &m_characterControllers}; }

signals:
    void genderChanged();
    void profilePictureTaken(const QString& picture);

protected:
    void Awake() override;
    void Apply(Type& type, Choice& choice) override;
    QUrl IconOf(const Type& type, const Choice& choice) const override;

private:
    void Select(const CharacterPersonalizationSave& record);

    QList<CharacterController*> m_characterControllers;
    int m_gender = -1;
};
