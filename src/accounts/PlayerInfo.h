#pragma once

#include "platform/Result.h"

#include <QStringList>

/// One chosen item: its category's `name` and its own `key`.
struct SelectedElement {
    QString name;
    QString key;

    bool operator==(const SelectedElement&) const = default;
};

struct CharacterPersonalizationSave {
    int sexe = 0; ///< 0 girl, 1 boy.
    QList<SelectedElement> selectedElements;
};

struct RoomPersonalizationSave {
    QString roomName;
    QList<SelectedElement> selectedElements;

    bool operator==(const RoomPersonalizationSave& other) const { return roomName == other.roomName; }
};

struct LockedChoice {
    QString key;
    bool locked = false;
    bool isDefault = false;
};

struct LockedType {
    QString name;
    QList<LockedChoice> lockedChoice;
};

/// Which items of one picker are still to be bought.
struct LockedStruct {
    QString lockName;
    QList<LockedType> locked;

    bool operator==(const LockedStruct& other) const { return lockName == other.lockName; }
};

/// A child's game state, kept as a JSON text in the child's document.
struct PlayerInfo {
    /// An empty text, a missing key and a null all give empty values.
    static Result<PlayerInfo> FromJson(const QString& json);
    /// Every key, in the order of the members: other programs read this text.
    QString ToJson() const;

    void SetVersion() { version = "1.0.0"; }
    void AddTutoStep(const QString& pStep);
    bool CheckTutoStep(const QString& pStep) const { return tutos.contains(pStep); }
    void AddUnlockedQuiz(const QString& unlockedQuiz);
    bool CheckUnlockedQuiz(const QString& unlockedQuiz) const { return unlockedQuizs.contains(unlockedQuiz); }

    QString version;
    CharacterPersonalizationSave character;
    LockedStruct characterLock;
    QList<RoomPersonalizationSave> rooms;
    QList<LockedStruct> roomsLock;
    QString profile_picture; ///< An image string, or empty.
    QStringList tutos;
    QStringList unlockedQuizs;
};
