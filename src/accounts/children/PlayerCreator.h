#pragma once

#include "accounts/AItemPicker.h"
#include "accounts/gate/ParentalGate.h"
#include "ui/input/DatePicker.h"

/// Makes children's profiles, and loads the signed-in adult's children with their screen-time records.
/// It lives outside its form, which is mostly hidden.
class PlayerCreator : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    // Comes with the child's side of the scene, which may be built after this; until then a new child gets
    // the plain character.
    Q_PROPERTY(AItemPicker* characterPersonalization MEMBER characterPersonalization NOTIFY pickerChanged)
    // The form and its fields are built the first time it opens; until then they are null.
    Q_PROPERTY(QQuickItem* nameInputfield MEMBER createPlayer_nameInputfield NOTIFY fieldsChanged)
    Q_PROPERTY(QQuickItem* firstnameInputfield MEMBER createPlayer_firstnameInputfield NOTIFY fieldsChanged)
    Q_PROPERTY(DatePicker* birthdayDatePicker MEMBER createPlayer_birthdayDatePicker NOTIFY fieldsChanged)
    Q_PROPERTY(QQuickItem* birthdayToggle MEMBER createPlayer_birthdayToggle NOTIFY fieldsChanged)
    Q_PROPERTY(QQuickItem* addPlayerPanel MEMBER addPlayerPanel NOTIFY fieldsChanged)
    Q_PROPERTY(bool boy READ IsBoy NOTIFY formChanged)
    Q_PROPERTY(QString creationError MEMBER m_creationError NOTIFY formChanged)
    Q_PROPERTY(bool creating MEMBER m_creating NOTIFY formChanged)
    Q_PROPERTY(bool loading MEMBER m_loading NOTIFY listChanged)
    Q_PROPERTY(QString listError MEMBER m_listError NOTIFY listChanged)

public:
    static constexpr int startingMoney = 5000;

    using Behaviour::Behaviour;

    /// Needs a first name. Ignored while a creation is under way.
    Q_INVOKABLE void CreatePlayer();
    /// Hides the form and empties it.
    Q_INVOKABLE void ResetAddPlayerForm();
    /// Chooses the boy's picture, or the girl's.
    Q_INVOKABLE void TogglePicture(bool toggled) { Assign(m_boy, toggled, &PlayerCreator::formChanged); }
    bool IsBoy() const { return m_boy; }

    /// Replaces `Session::parent`'s children; a failure leaves them as they are.
    Q_INVOKABLE void GetPlayers();
    void GetPlayersSuccess(QList<PGChildData> pGChildDatas);

    AItemPicker* characterPersonalization = nullptr;
    QQuickItem* createPlayer_nameInputfield = nullptr;
    QQuickItem* createPlayer_firstnameInputfield = nullptr;
    DatePicker* createPlayer_birthdayDatePicker = nullptr;
    /// Born after sunset.
    QQuickItem* createPlayer_birthdayToggle = nullptr;
    QQuickItem* addPlayerPanel = nullptr;

signals:
    /// The child list has been loaded.
    void success();
    /// A child has just been added, before the form closes.
    void created();
    void formChanged();
    void listChanged();
    void pickerChanged();
    void fieldsChanged();

protected:
    void Start() override;
    /// A load that was stopped on its way, as the screen was hidden, starts again.
    void OnEnable() override;

private:
    Routine Create();
    Routine Load();
    PlayerInfo NewPlayerInfo() const;

    RoutineHandle m_load;
    /// Kept from one try of the form to the next: a write whose answer was lost may have arrived.
    QString m_newChildId;
    bool m_boy = false;
    bool m_creating = false;
    bool m_loading = false;
    // Text keys, empty while all is well.
    QString m_creationError;
    QString m_listError;
};
