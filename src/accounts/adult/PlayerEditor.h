/*
 * Declares an editor in which a row's index selects a child, and a later call saves or deletes
 * that child. Names are saved only by way of the checker, whose match signal leads to
 * `UpdatePlayer`.
 */
#pragma once

#include "accounts/Child.h"
#include "accounts/forms/BirthdayWidget.h"
#include "accounts/forms/MultipleRegexChecker.h"
#include "ui/panels/PanelDictionnary.h"

/// Lists the adult's children, edits one's names and birthday, and deletes one.
class PlayerEditor : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FadeEffect* playerEditorPanel MEMBER playerEditorPanel REQUIRED)
    Q_PROPERTY(FadeEffect* playerDeletePanel MEMBER playerDeletePanel REQUIRED)
    Q_PROPERTY(FadeEffect* updatePlayerPanel MEMBER updatePlayerPanel REQUIRED)
    Q_PROPERTY(QQuickItem* updatePlayer_nameInputfield MEMBER updatePlayer_nameInputfield REQUIRED)
    Q_PROPERTY(QQuickItem* updatePlayer_firstnameInputfield MEMBER updatePlayer_firstnameInputfield REQUIRED)
    Q_PROPERTY(BirthdayWidget* updatePlayer_birthday MEMBER updatePlayer_birthday REQUIRED)
    Q_PROPERTY(MultipleRegexChecker* regex MEMBER regex REQUIRED)
    Q_PROPERTY(QVariantList players MEMBER m_players NOTIFY playersChanged)
    Q_PROPERTY(QString currentName MEMBER m_currentName NOTIFY statusChanged)
    Q_PROPERTY(bool deleting MEMBER m_deleting NOTIFY statusChanged)
    Q_PROPERTY(bool deleteFailed MEMBER m_deleteFailed NOTIFY statusChanged)

public:
    using Behaviour::Behaviour;

    Q_INVOKABLE void OpenPlayerEditor();
    // Must follow any change to the adult's children that the rows should show.
    Q_INVOKABLE void RedisplayChild();
    Q_INVOKABLE void StartEditing(int pIndex);
    // Saves nothing itself: `UpdatePlayer` runs when the checker emits `RegexMatch`.
    Q_INVOKABLE void TryUpdatePlayer() { regex->Check(); }
    void UpdatePlayer();
    Q_INVOKABLE void openDeletePanel(int pIndex);
    // Deletes the child last chosen; ignored without one, or while a deletion is running.
    Q_INVOKABLE void DeleteChild();

    FadeEffect* playerEditorPanel = nullptr;
    FadeEffect* playerDeletePanel = nullptr;
    FadeEffect* updatePlayerPanel = nullptr;
    QQuickItem* updatePlayer_nameInputfield = nullptr;
    QQuickItem* updatePlayer_firstnameInputfield = nullptr;
    BirthdayWidget* updatePlayer_birthday = nullptr;
    MultipleRegexChecker* regex = nullptr;

signals:
    void playersChanged();
    void statusChanged();
    /// A child was edited or deleted.
    void edited();
    /// The child who was playing is no more.
    void selectedChildDeleted();

protected:
    void Start() override;

private:
    // Also clears the failure left by an earlier deletion. False when no child has that index.
    bool Choose(int index);
    // Shares ownership of the child, so the record lives until the routine ends.
    Routine RemoveChild(std::shared_ptr<Child> child);

    PanelDictionnary* m_panels = nullptr;
    /// {firstname, picture} for each of `m_listed`.
    QVariantList m_players;
    // The children in the order of the rows, as they were when last displayed.
    QList<std::shared_ptr<Child>> m_listed;
    // Null until a row is chosen, and again after an edit or a deletion.
    std::shared_ptr<Child> m_currentChild;
    // A copy that outlasts `m_currentChild`, so the name does not vanish while a panel closes.
    QString m_currentName;
    bool m_deleting = false;
    bool m_deleteFailed = false;
};
