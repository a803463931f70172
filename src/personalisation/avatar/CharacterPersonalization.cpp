/*
 * Links the picker to the child's record and to the avatars. Loading selects the saved items in
 * m_types and rebuilds the look from them; saving copies the selection and the gender back and
 * writes the child. While Info() is null, loading and saving do nothing, but a random look can
 * still be selected.
 */
#include "personalisation/avatar/CharacterPersonalization.h"

#include "accounts/Session.h"
#include "foundation/ImageUtility.h"
#include "personalisation/Log.h"
#include "personalisation/avatar/AvatarLook.h"
#include "personalisation/avatar/LookImageProvider.h"
#include "personalisation/shop/Lookup.h"

using namespace Personalization;

namespace {
const QString lockName = "character";
}

void CharacterPersonalization::Awake()
{
    PersonalizationBase::Awake();
    // The provider copies m_defaultTypes, so this comes after the base's Awake.
    if (auto* engine = qmlEngine(this))
        LookImageProvider::Install(*engine, m_defaultTypes);
}

void CharacterPersonalization::LoadLocked()
{
    if (!Info())
        return;
    LockedStruct& record = Info()->characterLock;
    // An empty record has no locks yet and is filled from the default catalogue. It is a
    // reference, so the child's own record changes.
    if (record.locked.isEmpty())
        record = MakeLockRecord(m_defaultTypes, lockName);
    ReadLocks(record);
}

void CharacterPersonalization::LoadData()
{
    if (!Info())
        return;
    // The selection must come before the rebuild, which makes the look from m_types.
    Select(Info()->character);
    RebuildCharacter();
    Valid();
}

void CharacterPersonalization::SaveLocked()
{
    if (!Info())
        return;
    WriteDataToSave(Info()->characterLock, m_types);
    WriteChild();
}

void CharacterPersonalization::SaveData()
{
    if (!Info())
        return;
    Info()->character.selectedElements = SelectedElements(m_types);
    // The loop stops at the gender that is on, so a girl logs one line and a boy two. With
    // m_gender at -1 neither matches, and the record keeps its sexe.
    for (const int sexe : {girlSexe, boySexe}) {
        qCInfo(logPersonalisation, "Gender %d: %s", sexe, sexe == m_gender ? "True" : "False");
        if (sexe == m_gender) {
            Info()->character.sexe = sexe;
            break;
        }
    }
    // With Default_PI set, the profile picture follows the look and is taken again.
    // SaveCharacterPI writes the child itself, so either branch writes once.
    if (Session::player->Default_PI)
        SaveCharacterPI();
    else
        WriteChild();
}

void CharacterPersonalization::SaveCharacterPI()
{
    // Needs a child, so Info() must not be null. The texture is composed from the current
    // selection, not taken from the shared material.
    const auto texture = AvatarLook::Compose(m_types, AvatarLook::KeyOf(m_types));
    Info()->profile_picture =
        ImageUtility::Texture2DToBytesString(AvatarLook::Portrait(*texture, Info()->character.sexe));
    emit profilePictureTaken(Info()->profile_picture);
    WriteChild();
}

void CharacterPersonalization::Quit()
{
    PersonalizationBase::Quit();
    RebuildCharacter();
}

void CharacterPersonalization::RebuildCharacter()
{
    // Without a child the gender stays as it is, and only the look is renewed.
    if (Info())
        ChangeSexe(Info()->character.sexe);
    qCInfo(logPersonalisation).noquote() << "target:" << AvatarLook::KeyOf(m_types);
    AvatarLook::Wear(m_types);
}

void CharacterPersonalization::ChangeSexe(int sexe)
{
    for (auto* controller : std::as_const(m_characterControllers))
        controller->SetType(sexe);
    if (Info())
        Info()->character.sexe = sexe;
    // Other values turn both toggles off: 2 gives -1.
    Assign(m_gender, sexe == girlSexe || sexe == boySexe ? sexe : -1,
           &CharacterPersonalization::genderChanged);
    DisplayType();
}

CharacterPersonalizationSave CharacterPersonalization::GenerateRandom(int sexe)
{
    CharacterPersonalizationSave record{.sexe = sexe};
    // Draws from m_defaultTypes, so the picker's current selection plays no part.
    for (const Type& type : std::as_const(m_defaultTypes))
        record.selectedElements.append({type.name, type.GetRandomeChoice()});
    if (!Info())
        Select(record);
    return record;
}

void CharacterPersonalization::Select(const CharacterPersonalizationSave& record)
{
    for (Type& type : m_types) {
        // A category that the record lacks, or whose saved item is no longer in the catalogue,
        // gets its fallback item.
        const auto* saved = FindBy(record.selectedElements, &SelectedElement::name, type.name);
        type.SelectOnly(saved && type.Find(saved->key) ? saved->key : type.FallbackKey());
    }
}

// If the choice is now off, the first item still selected is kept, or the choice itself when there
// is none.
void CharacterPersonalization::Apply(Type& type, Choice& choice)
{
    // A look needs exactly one item of each category: the last one cannot be taken off.
    type.SelectOnly(choice.selected ? choice.key : type.getSelectedChoices().value(0, choice).key);
    RebuildCharacter();
}

QUrl CharacterPersonalization::IconOf(const Type& type, const Choice& choice) const
{
    // Tries the item on in a copy, so the picker's own selection stays. With "a_b_c" selected,
    // item "x" of the second category asks for the look "a_x_c".
    Catalogue tried = m_types;
    FindBy(tried, &Type::name, type.name)->SelectOnly(choice.key);
    return LookImageProvider::Url(type.focus, m_gender, AvatarLook::KeyOf(tried));
}
