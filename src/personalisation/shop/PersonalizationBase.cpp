/*
 * Drives a picker from three copies of one catalogue: m_types is the live state, m_lastSave what
 * Quit restores, and m_defaultTypes the configured flags. A tap goes from a tile to its item in
 * m_types, then either switches it or makes an offer that Buy or Decline ends. Switching informs
 * the derived class through Apply and rebuilds the tiles with DisplayType. Awake must run first,
 * since later lookups by name rely on the copies having the same categories and items.
 */
#include "personalisation/shop/PersonalizationBase.h"

#include "accounts/Session.h"
#include "foundation/ServiceLocator.h"
#include "personalisation/Log.h"
#include "personalisation/shop/Lookup.h"
#include "platform/Platform.h"
#include "ui/panels/PanelDictionnary.h"

#include <ranges>

using namespace Personalization;

namespace {

PanelDictionnary* Panels()
{
    return ServiceLocator::GetService<PanelDictionnary>();
}

QUrl PictureUrl(const QString& picture)
{
    return "qrc:/img/" + picture + ".svg";
}

} // namespace

void PersonalizationBase::Awake()
{
    m_types = m_lastSave = m_defaultTypes = LoadCatalogue(catalogue);
}

void PersonalizationBase::DisplayType()
{
    const auto sexe = Info() ? std::optional(Info()->character.sexe) : std::nullopt;
    const auto isShown = [&](const GenderFilter& thing) { return thing.IsShownFor(sexe); };
    // The number of shown categories depends on the child. If index 4 was open and only 4
    // categories are shown now, the picker returns to index 0.
    if (m_shownType >= std::ranges::count_if(Types(), isShown))
        m_shownType = 0;

    QList<ShopTile> typeTiles;
    QList<ShopTile> choiceTiles;
    for (const Type& type : Types()) {
        if (!isShown(type))
            continue;
        // Before the prepend, the size is this category's index among the shown ones, which is
        // what m_shownType counts.
        const bool selected = typeTiles.size() == m_shownType;
        typeTiles.prepend(
            {.type = type.name, .icon = PictureUrl("icons/" + type.Icon), .selected = selected});
        for (const Choice& choice : type.Choices) {
            if (selected && isShown(choice))
                choiceTiles.prepend(TileOf(type, choice));
        }
    }
    // Logged only on a real change, and reversed again so that the log follows the catalogue's
    // order.
    if (choiceTiles != m_choiceTiles.Tiles()) {
        for (const ShopTile& tile : std::as_const(choiceTiles) | std::views::reverse)
            qCInfo(logPersonalisation, "-------------- %s ", tile.selected ? "selected" : "not selected");
    }
    m_typeTiles.Show(typeTiles);
    m_choiceTiles.Show(choiceTiles);
    Assign(m_kidsMoney, Session::player ? Session::player->Money : 0, &PersonalizationBase::kidsMoneyChanged);
}

void PersonalizationBase::DisplayChoice()
{
    m_shownType = 0;
    DisplayType();
}

void PersonalizationBase::ClickedType(const QString& name)
{
    const auto& tiles = m_typeTiles.Tiles();
    if (const ShopTile* tile = FindBy(tiles, &ShopTile::type, name)) {
        // Tiles are in reverse, so the index counts back from the last one: of four tiles, the
        // first gives 3 and the last gives 0.
        m_shownType = &tiles.last() - tile;
        DisplayType();
    }
}

void PersonalizationBase::ClickedChoice(const QString& key)
{
    // Searches only the tiles on display, so a key from another category or a hidden item does
    // nothing.
    const ShopTile* tile = FindBy(m_choiceTiles.Tiles(), &ShopTile::key, key);
    if (!tile)
        return;
    Type& type = *FindBy(m_types, &Type::name, tile->type);
    Choice& choice = *type.Find(key);
    if (choice.Locked) {
        // With a game state that could not be read, nothing bought could be stored: the coins are kept.
        Assign(m_purchasesKept, Session::player && Session::player->infoPlayerRead,
               &PersonalizationBase::purchasesKeptChanged);
        // Emitted before either popup opens, and for a refused sale too, so listeners know the
        // item in both cases.
        emit offered(*tile);
        if (!m_purchasesKept) {
            qCWarning(logPersonalisation)
                << "Not for sale:" << key
                << "- the child's game state could not be read, so a purchase would be lost";
            Panels()->Open(NotEnoughMoneyPopup);
            return;
        }
        // Kept as names, because m_types may be assigned anew before the answer, which would leave
        // a pointer dangling.
        m_offer = SelectedElement{type.name, key};
        Panels()->Open(BuyPopup);
    } else {
        Switch(type, choice, !choice.selected);
    }
}

void PersonalizationBase::Buy()
{
    // The check on Info also covers the uses of Session::player below.
    if (!m_offer || !Info())
        return;
    Type& type = *FindBy(m_types, &Type::name, m_offer->name);
    Choice& choice = *type.Find(m_offer->key);
    // Having exactly the price is enough: 30 coins buy an item of 30 and leave 0.
    if (choice.price > Session::player->Money) {
        // The refusal takes the purchase dialog's place: closing it leads back to the shop, not to an offer
        // that cannot be taken.
        m_offer.reset();
        Panels()->CloseIfTop(BuyPopup);
        Panels()->Open(NotEnoughMoneyPopup);
        return;
    }

    // The offer ends here, so a second tap while the dialog fades pays nothing.
    m_offer.reset();
    Panels()->Close();
    Session::player->Money -= choice.price;
    choice.Locked = false;
    // The restore point is unlocked as well; otherwise Quit would bring back a locked item that
    // was paid for. Its selection there stays as it was.
    FindBy(m_lastSave, &Type::name, type.name)->Find(choice.key)->Locked = false;
    Switch(type, choice, true);
    SaveLocked();
    emit bought();
}

void PersonalizationBase::Decline()
{
    // The exchange clears the offer and tells whether there was one, so a second call closes no
    // other panel.
    if (std::exchange(m_offer, std::nullopt))
        Panels()->Close();
}

void PersonalizationBase::Quit()
{
    m_types = m_lastSave;
    DisplayType();
}

void PersonalizationBase::Switch(Type& type, Choice& choice, bool on)
{
    type.Switch(choice.key, on);
    Apply(type, choice);
    DisplayType();
}

QUrl PersonalizationBase::IconOf(const Type&, const Choice& choice) const
{
    return PictureUrl(choice.picture);
}

ShopTile PersonalizationBase::TileOf(const Type& type, const Choice& choice) const
{
    return {type.name,       choice.key,    IconOf(type, choice), choice.rect,
            choice.selected, choice.Locked, choice.price};
}

// The first pass puts back the configured flags, the second applies the record. An item that the
// previous child bought and this record lacks is thus locked again.
void PersonalizationBase::ReadLocks(const LockedStruct& record)
{
    ReadSavedData(MakeLockRecord(m_defaultTypes, record.lockName), m_types);
    ReadSavedData(record, m_types);
}

PlayerInfo* PersonalizationBase::Info()
{
    return Session::player ? &Session::player->infoPlayer : nullptr;
}

// Requires a selected child; the player is used without a check, so callers test Info first.
void PersonalizationBase::WriteChild()
{
    // Not a routine of the picker's: the write must outlast its panel and its scene.
    Platform::Get().routines().Start(Session::player->UpdateChild());
}
