#pragma once

#include <QHash>
#include <QList>
#include <QRectF>
#include <QString>

#include <optional>

namespace Personalization {

inline constexpr int girlSexe = 0;
inline constexpr int boySexe = 1;

/// Whom a category or an item is for. With neither flag it is for everyone.
struct GenderFilter {
    bool boy = false;
    bool girl = false;

    /// `sexe` is the selected child's; absent when there is none.
    bool IsShownFor(std::optional<int> sexe) const;
};

/// One category of a picker. It is a value: a copy is a clone.
struct Type : GenderFilter {
    struct Choice : GenderFilter {
        QString key;
        QString picture; ///< Under img/, without extension: a layer of the avatar, or an object of a room.
        QRectF rect;     ///< Where the object stands in its room; empty for wallpaper.
        QHash<QString, QString> palette; ///< The colours that this item changes on the avatar.
        bool Locked = false;
        bool selected = false;
        int price = 0;
        bool isDefault = false;
    };

    QString name;
    QString Icon;
    QString focus; ///< The part of the avatar that its items' tiles show.
    bool multipleChoice = false;
    QList<Choice> Choices;

    Choice* Find(const QString& key);
    const Choice* Find(const QString& key) const;
    QList<Choice> getSelectedChoices() const;
    /// The key of a random unlocked item; of the fallback when all are locked.
    QString GetRandomeChoice() const;
    /// The default item, or else the first.
    QString FallbackKey() const;

    /// Switches an item on or off, with what follows for the default item and for an exclusive group.
    void Switch(const QString& key, bool on);
    void SelectOnly(const QString& key);
};

using Catalogue = QList<Type>;

/// Reads resources/catalogues/<name>.json. A priced item starts locked, a default one selected.
Catalogue LoadCatalogue(const QString& name);

} // namespace Personalization
