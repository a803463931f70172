/*
 * Writes a new child's document from the form, then loads the adult's children again. The load
 * replaces the list in the session, passes the screen-time records to the gate and only then
 * announces success. A new load stops the one before it, and a load cut short is started again
 * when the object is enabled.
 */
#include "accounts/children/PlayerCreator.h"

#include "accounts/AccountMessages.h"
#include "accounts/Users.h"
#include "foundation/ServiceLocator.h"
#include "platform/Clock.h"

void PlayerCreator::CreatePlayer()
{
    if (m_creating || !addPlayerPanel || !addPlayerPanel->isVisible())
        return;
    // Spaces alone do not count as a name, but the name is stored as typed, without trimming.
    const bool named = !createPlayer_firstnameInputfield->property("text").toString().trimmed().isEmpty();
    Assign(m_creationError, named ? "" : "child_needs_first_name", &PlayerCreator::formChanged);
    if (named)
        StartCoroutine(Create());
}

void PlayerCreator::ResetAddPlayerForm()
{
    // The next child must get a document of its own; a kept id would overwrite the one just added.
    m_newChildId.clear();
    Assign(m_creationError, {}, &PlayerCreator::formChanged);
    if (!addPlayerPanel)
        return; // Never opened: nothing to empty.
    addPlayerPanel->setVisible(false);
    createPlayer_nameInputfield->setProperty("text", "");
    createPlayer_firstnameInputfield->setProperty("text", "");
    createPlayer_birthdayDatePicker->SetUnchosenDate();
    createPlayer_birthdayToggle->setProperty("checked", false);
}

void PlayerCreator::GetPlayers()
{
    // Two loads at once would both clear and fill the same list.
    m_load.Stop();
    m_load = StartCoroutine(Load());
}

void PlayerCreator::GetPlayersSuccess(QList<PGChildData> pGChildDatas)
{
    // Comes before the signal, so that its listeners find the gate already up to date.
    ServiceLocator::GetService<ParentalGate>()->CheckFileData({.pgChildDatas = std::move(pGChildDatas)});
    emit success();
}

void PlayerCreator::OnEnable()
{
    // Still true only if a load began and never got its answer.
    if (m_loading)
        GetPlayers();
}

void PlayerCreator::Start()
{
    // Starts with the boy or the girl at even odds.
    TogglePicture(QRandomGenerator::global()->bounded(2) == 1);
}

Routine PlayerCreator::Create()
{
    // The toggle is stored in the time of the birthday: 18:00 when it is on, 00:00 when it is off.
    const QTime timeOfBirth(createPlayer_birthdayToggle->property("checked").toBool() ? 18 : 0, 0);
    Fields fields{
        {"name", createPlayer_nameInputfield->property("text").toString()},
        {"firstName", createPlayer_firstnameInputfield->property("text").toString()},
        {"default_PI", true},
        {"createdAt", Clock::Get().Now()},
        {"playerInfo", NewPlayerInfo().ToJson()},
        {"email", Session::parent->email},
        {"type", "student"},
        {"money", startingMoney},
    };
    // The date that the picker starts at is nobody's birthday.
    if (createPlayer_birthdayDatePicker->Chosen())
        fields.insert("birthday", QDateTime(createPlayer_birthdayDatePicker->GetDate().date(), timeOfBirth));

    Assign(m_creating, true, &PlayerCreator::formChanged);
    // A second try after a failure writes to the same document, so a first write that did arrive
    // does not leave the child there twice.
    if (m_newChildId.isEmpty())
        m_newChildId = Users::Collection().Document().Id();
    const auto document = Users::Collection().Document(m_newChildId);
    const auto added = co_await document.Set(fields);
    Assign(m_creating, false, &PlayerCreator::formChanged);

    // After a failure the form keeps what was typed.
    if (Users::Report(added, "Added document", document.Id())) {
        emit created();
        ResetAddPlayerForm();
    } else {
        Assign(m_creationError, AccountMessages::KeyFor(added.error()), &PlayerCreator::formChanged);
    }
    // Done after a failure too, since the child may have been added all the same.
    GetPlayers();
}

Routine PlayerCreator::Load()
{
    // Held across the wait, so the children go to the adult whose address was searched for, even
    // if the session has changed meanwhile.
    const auto adult = Session::parent.Get();
    Assign(m_listError, {}, &PlayerCreator::listChanged);
    Assign(m_loading, true, &PlayerCreator::listChanged);
    const auto found = co_await Users::Collection()
                           .WhereEqualTo("email", adult->email)
                           .WhereEqualTo("type", "student")
                           .Get();
    Assign(m_loading, false, &PlayerCreator::listChanged);
    if (!found) {
        qCCritical(logAccounts) << "Could not load the children:" << found.error();
        Assign(m_listError, AccountMessages::KeyFor(found.error()), &PlayerCreator::listChanged);
        co_return;
    }

    // Cleared only now that the answer is here, which is why a failed load keeps the old list.
    adult->childs.clear();
    QList<PGChildData> records;
    for (const auto& document : *found) {
        adult->childs << std::make_shared<Child>(Child::FromDocument(document));
        // A document that gives no record still adds its child to the list.
        if (const auto record = PGChildData::FromDocument(document))
            records << *record;
    }
    GetPlayersSuccess(records);
}

PlayerInfo PlayerCreator::NewPlayerInfo() const
{
    PlayerInfo info{.character = {.sexe = m_boy ? 1 : 0}};
    // The cast gives null for a missing picker or one of another kind, and the plain character
    // stays.
    if (auto* avatar = dynamic_cast<IAvatarPicker*>(characterPersonalization)) {
        info.character = avatar->GenerateRandom(info.character.sexe);
        // The random look has just been drawn for the new child, so the picker is told to rebuild
        // its character.
        avatar->RebuildCharacter();
    }
    return info;
}
