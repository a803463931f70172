/*
 * Shows the adult's children as rows and acts on the one chosen by its index. Both editing and
 * deleting begin with `Choose`, which sets the current child for the later step. An edit is
 * applied to the shared record and written in the background, while a deletion is awaited and then
 * checked.
 */
#include "accounts/adult/PlayerEditor.h"

#include "accounts/Session.h"
#include "foundation/Extension.h"
#include "foundation/ServiceLocator.h"

void PlayerEditor::Start()
{
    m_panels = ServiceLocator::GetService<PanelDictionnary>();
    connect(regex, &MultipleRegexChecker::RegexMatch, this, &PlayerEditor::UpdatePlayer);
}

void PlayerEditor::OpenPlayerEditor()
{
    if (!m_panels->IsOpen(m_panels->IndexOf(playerEditorPanel)))
        m_panels->Switch(playerEditorPanel);
    RedisplayChild();
}

void PlayerEditor::RedisplayChild()
{
    // Keeps the records that the rows were made from, so an index from the screen still finds the
    // right child if the adult's list is loaded again.
    m_listed = Session::parent->childs;
    m_players.clear();
    for (const auto& child : std::as_const(m_listed))
        m_players << QVariantMap{{"firstname", child->Firstname},
                                 {"picture", child->infoPlayer.profile_picture}};
    emit playersChanged();
}

bool PlayerEditor::Choose(int index)
{
    // An index out of range gives a null pointer, and `Choose` then returns false.
    m_currentChild = m_listed.value(index);
    m_currentName = m_currentChild ? m_currentChild->Firstname : QString();
    m_deleteFailed = false;
    emit statusChanged();
    return bool(m_currentChild);
}

void PlayerEditor::StartEditing(int pIndex)
{
    if (!Choose(pIndex))
        return;
    updatePlayerPanel->Show(true);
    Form::SetText(updatePlayer_nameInputfield, m_currentChild->Name);
    Form::SetText(updatePlayer_firstnameInputfield, m_currentChild->Firstname);
    updatePlayer_birthday->Init(m_currentChild->GetBirthdayDateExact(), m_currentChild->IsBirthdayTomorrow());
}

void PlayerEditor::UpdatePlayer()
{
    // Takes the child out, so a second match before the next `StartEditing` changes nothing.
    const auto child = std::exchange(m_currentChild, nullptr);
    if (!child)
        return;
    child->Name = Form::Text(updatePlayer_nameInputfield);
    child->Firstname = Form::Text(updatePlayer_firstnameInputfield);
    child->Birthday = Extension::ToFirebaseTimestamp(updatePlayer_birthday->Date());
    Platform::Get().routines().Start(child->UpdateChild());
    // Runs at once, without waiting for the write, since the names in the record are already the
    // new ones.
    RedisplayChild();
    updatePlayerPanel->Show(false);
    emit edited();
}

void PlayerEditor::openDeletePanel(int pIndex)
{
    if (Choose(pIndex))
        m_panels->Open(playerDeletePanel);
}

void PlayerEditor::DeleteChild()
{
    if (m_currentChild && !m_deleting)
        StartCoroutine(RemoveChild(m_currentChild));
}

Routine PlayerEditor::RemoveChild(std::shared_ptr<Child> child)
{
    Assign(m_deleting, true, &PlayerEditor::statusChanged);
    co_await child->DeleteChild();
    m_deleting = false;
    // Success is judged by the adult's list: a child still found there was not deleted.
    m_deleteFailed = Session::parent->HasChild(child->Id_joueur);
    emit statusChanged();
    // On failure the current child and the panel stay, so the deletion can be tried again.
    if (m_deleteFailed)
        co_return;

    m_currentChild = nullptr;
    m_panels->CloseIfTop(playerDeletePanel);
    RedisplayChild();
    emit edited();
    // The routine's own `child` still holds the record, although `m_currentChild` and the list
    // have let go of it.
    if (child == Session::player.Get())
        emit selectedChildDeleted();
}
