// The player's items. CpyItemsCL is an item collection: the ItemData records
// of one holder by item id, with lookups by template and by place; the
// player model keeps one for the items lying in the current area. Bag is the
// player's inventory: the same collection, plus the server's item updates
// corrected for what a running battle has used up, the cells and belt
// weights the windows show, the auction tax, the refund of a dropped item,
// the tool item and a small registry of tutorial tips. isCollectionFull
// tells the collection notifications whether the bag holds every item of a
// collection. Items are kept by value; a pointer handed out stays valid
// until that item is removed or the collection is replaced or cleared.
//
// The bag reads World's tables through the template ports
// (templates/LoadedTemplates.h), since World holds the player. It sits below
// the battle engine and the player model, so it asks them through two hooks
// they install: the running battles (Bag::setBattles,
// installed by the fight area) and the player's current belt
// (Bag::setCurrentBelt; "belt" until the player model installs its own).
// GL thread only.
#pragma once

#include "amf/AmfMap.h"
#include "app/bus/Evt.h"
#include "messages/records/ItemRecords.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

class ItemInfo;

namespace Template {
class Collection;
} // namespace Template

class CpyItemsCL {
public:
    CpyItemsCL() = default;

    virtual void clear();
    // Replaces every item by a copy of the map.
    virtual void setItems(AmfMap<ItemData> const& items);
    virtual AmfMap<ItemData>& getItems();
    AmfMap<ItemData> const& getItems() const { return items_; }
    // Both store a copy under the item's id, inserting or overwriting.
    virtual void addNewItem(ItemData const& item);
    virtual void changeItem(ItemData const& item);
    // Nothing when no item has that id.
    virtual void removeItem(std::string const& id);
    virtual ItemData* getItem(std::string const& id);
    ItemData const* getItem(std::string const& id) const;
    // The first item in id order of that template (an item whose template is
    // unknown is skipped) whose count in `place` is not 0 (negative counts
    // qualify); any place when `place` is empty. Null when none.
    virtual ItemData* getItemByArticleId(int tplId, std::string const& place);
    virtual ItemData const* getItemByArticleId(int tplId, std::string const& place) const;
    // The counts in `place` of every item of that template, added up.
    virtual int getItemsCountByArticleId(int tplId, std::string const& place) const;
    // Copies of the items with a count above 0 in `place`.
    virtual AmfMap<ItemData> getItemsByPlace(std::string const& place) const;

protected:
    AmfMap<ItemData> items_;
};

class Bag : public CpyItemsCL {
public:
    // What the bag asks of the battles running now: the land battle (its
    // state and the player's own fighter) and the sea battle. The fight area
    // installs its models; without them no battle runs.
    class Battles {
    public:
        virtual ~Battles() = default;
        virtual bool inFight() const = 0;
        virtual bool getPrepareFinish() const = 0;
        // Items of that template the player's fighter has used; 0 without one.
        virtual int itemUsedCountByTplId(int tplId) const = 0;
        // Whether the sea battle's template counts ammunition.
        virtual bool getTrueAmmo() const = 0;
        virtual int getAmmoItemUsedCnt(int tplId) const = 0;
    };
    // Null uninstalls.
    static void setBattles(std::shared_ptr<Battles const> battles);
    // The installed battles, or null.
    static Battles const* getBattles();
    // The name of the player's current belt; null goes back to "belt".
    static void setCurrentBelt(std::function<std::string()> currentBelt);

    Bag() = default;

    // Every item and every tutorial tip.
    void clear() override;

    // Set or change one place's count of a stored item; nothing for an
    // unknown id. changeItemCount adds only to a place the item already has.
    void setItemCount(std::string const& id, std::string const& place, int count);
    void changeItemCount(std::string const& id, std::string const& place, int delta);

    // The first item worn in the slot whose mask is the "slotMask" "tool";
    // null when none.
    ItemData const* getToolItem() const;

    // Applies one item update of the server. While a land battle prepares,
    // the counts of "bag" and of the belt are lowered by what the player's
    // fighter has used (not for an answer to "useItem"), while a sea battle
    // counts ammunition the "bag" count by the ammunition used; the corrected
    // place is written back into the event. Sets "isRemovedFromAuctionHint"
    // in the payload: true when the update kept the sum of "bag" and
    // "auction" and did not raise "auction".
    void onItemInfo(std::shared_ptr<ItemInfo> const& info, EventData& payload);

    // The bag cells the items of `place` take: one per item whose template
    // counts weight and that has a count above 0 there, or at least 1 in the
    // partner place ("auction" for "bag" and back). Unknown templates count
    // nothing.
    int getTotalCellWeight(std::string const& place) const;
    // The count times the template's weight of every item with a count above
    // 0 in the belt `place`.
    int getBeltWeight(std::string const& place) const;

    // The auction tax of a price: 6 % up to 676, falling to 2 % at 1000000;
    // 0 for a price of 0 or below. Single precision; a price may be a
    // count times a unit price, beyond 32 bits.
    static float getItemTax(std::int64_t price);
    // The settings' "refundRate" times the price, times "brokenItemMult" to
    // the fourth for a broken item, each step in single precision.
    static float getItemDropPrice(std::int64_t price, bool broken);

    // The tip shown for a template, replacing an earlier one.
    void registerTutorialTip(int tplId, std::string const& tip);
    // "" when none.
    std::string getTutorialTip(int tplId) const;
    // The smallest template id with exactly that tip; 0 when none.
    int getItemTplIdForTutorialTip(std::string const& tip) const;

private:
    std::map<int, std::string> tutorialTips_;
};

// Whether the bag holds, in any place, an item of every template the
// collection needs ("items"); a collection that needs none is full.
bool isCollectionFull(Bag const& bag, Template::Collection const& collection);
