#pragma once

#include "accounts/AItemPicker.h"
#include "personalisation/shop/Records.h"
#include "personalisation/shop/TileModel.h"
#include "ui/effects/FadeEffect.h"

/// An item picker and its shop: a row of categories, the items of one of them, and their purchase with the
/// selected child's coins. A derived kind shows the selection and says where it is stored.
/// Tiles are listed in the reverse of the catalogue's order.
class PersonalizationBase : public AItemPicker
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    Q_PROPERTY(QString catalogue MEMBER catalogue REQUIRED)
    Q_PROPERTY(FadeEffect* buyPopup MEMBER BuyPopup)
    Q_PROPERTY(FadeEffect* notEnoughMoneyPopup MEMBER NotEnoughMoneyPopup)
    Q_PROPERTY(TileModel* typeTiles READ TypeTiles CONSTANT)
    Q_PROPERTY(TileModel* choiceTiles READ ChoiceTiles CONSTANT)
    Q_PROPERTY(int kidsMoney READ KidsMoney NOTIFY kidsMoneyChanged)
    /// False when the child's purchases could not be stored, which the refusal then says.
    Q_PROPERTY(bool purchasesKept READ PurchasesKept NOTIFY purchasesKeptChanged)

public:
    using Type = Personalization::Type;
    using Choice = Type::Choice;
    using AItemPicker::AItemPicker;

    Q_INVOKABLE virtual void SaveLocked() = 0;

    void DisplayType() override;
    /// Shows the items of the catalogue's first category.
    Q_INVOKABLE void DisplayChoice();
    Q_INVOKABLE void ClickedType(const QString& name);
    /// Switches an item of the shown category on or off, or offers it for sale when it is locked.
    Q_INVOKABLE void ClickedChoice(const QString& key);

    /// The answers to an offer.
    Q_INVOKABLE void Buy();
    Q_INVOKABLE void Decline();

    /// Makes the present selection the one to which `Quit` returns.
    Q_INVOKABLE void Valid() { m_lastSave = m_types; }
    Q_INVOKABLE virtual void Quit();

    const Personalization::Catalogue& Types() const { return m_types; }
    TileModel* TypeTiles() { return &m_typeTiles; }
    TileModel* ChoiceTiles() { return &m_choiceTiles; }
    int KidsMoney() const { return m_kidsMoney; }
    bool PurchasesKept() const { return m_purchasesKept; }

    QString catalogue;
    FadeEffect* BuyPopup = nullptr;
    FadeEffect* NotEnoughMoneyPopup = nullptr;

signals:
    void kidsMoneyChanged();
    void purchasesKeptChanged();
    void offered(const ShopTile& item);
    void bought();

protected:
    void Awake() override;

    /// Called once the flags of `choice`, and of the items that it displaced, have changed.
    virtual void Apply(Type& type, Choice& choice) = 0;
    virtual QUrl IconOf(const Type& type, const Choice& choice) const;

    ShopTile TileOf(const Type& type, const Choice& choice) const;
    /// The configured lock flags, overridden by the record's: nothing stays of another child's purchases.
    void ReadLocks(const LockedStruct& record);
    /// The selected child's game state; null when there is no such child.
    static PlayerInfo* Info();
    static void WriteChild();

    Personalization::Catalogue m_types;
    Personalization::Catalogue m_lastSave;
    Personalization::Catalogue m_defaultTypes;

private:
    void Switch(Type& type, Choice& choice, bool on);

    TileModel m_typeTiles;
    TileModel m_choiceTiles;
    qsizetype m_shownType = 0; ///< Counts only the categories shown for the child.
    std::optional<SelectedElement> m_offer;
    int m_kidsMoney = 0;
    bool m_purchasesKept = true;
};
