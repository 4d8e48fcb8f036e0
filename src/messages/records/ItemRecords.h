// ItemData: one item instance: an item in the player's bag or a storage, one
// lying on a location, an auction lot's item, an item offered in a trade. It
// names its template, says in which places and in what count it lies, and
// carries its times, durability, charge, flags, enchantments and the player
// it is bound to. Built from an item object of a server message or from an
// "itemInfo" event and refreshed by later ones; the bag, the chests, the
// windows and the player state keep and read it. A value; GL thread.
#pragma once

#include "amf/MemberRecord.h"
#include "messages/records/ItemInfoRecords.h"

#include <boost/optional.hpp>

#include <memory>
#include <string>

class ItemTpl;

// "tradable" is read by hand: without the key the template gives the default.
#define MORVIK_ITEM_DATA_PROPS(P)                                                                  \
    P(std::string, Id, "id")                                                                       \
    P(int, ItemTplId, "itemTplId")                                                                 \
    P(int, Slot, "slot")                                                                           \
    P(ItemPlaceType, Place, "place")                                                               \
    P(double, CreateTime, "createTime")                                                            \
    P(double, ExpireTime, "expireTime")                                                            \
    P(int, Durability, "durability")                                                               \
    P(bool, Broken, "broken")                                                                      \
    P(bool, BindOnEquip, "bindOnEquip")                                                            \
    P(bool, Tradable, nullptr)                                                                     \
    P(int, Trade, "trade")                                                                         \
    P(int, ClanItem, "clanItem")                                                                   \
    P(EnchantsInfo, EnchantsInfo, "enchantsInfo")                                                  \
    P(ItemTarget, Target, "target")                                                                \
    P(int, Charge, "charge")                                                                       \
    P(bool, SkipSpellCountChange, nullptr)

class ItemData {
public:
    // The empty item: no id, no places, no template.
    ItemData() = default;
    // From an item object. "place" absent gives the single place "" with
    // count 1, as a bare place name would.
    explicit ItemData(core::Amf const& amf);
    // The id from the event, the rest as updateWithItemInfo; a null event
    // gives the empty item.
    explicit ItemData(std::shared_ptr<ItemInfo> const& info);
    // Copied and moved by value everywhere: built once, in the .cpp, rather
    // than in every file that copies one.
    ItemData(ItemData const&);
    ItemData(ItemData&&) noexcept;
    ItemData& operator=(ItemData const&);
    ItemData& operator=(ItemData&&) noexcept;
    // Virtual: a party item is an item.
    virtual ~ItemData();

    MORVIK_PROPS(MORVIK_ITEM_DATA_PROPS)

    // The template, looked up in World's table at each call (tables are
    // replaced at each login, so no pointer is kept); null when the table
    // lacks it. Only setArticle, refreshArticle, the constructors and
    // updateWithItemInfo change which template it is; setItemTplId does not.
    virtual ItemTpl const* getArticle() const;
    // The template with the given template's id; null for none.
    virtual void setArticle(ItemTpl const* article);
    // Whether the article is filed under that key in World's table (no
    // look-up: a bag's scan for one template skips the others by this).
    bool hasArticleKey(int key) const { return articleId_ && *articleId_ == key; }

    // Refreshes the instance from a later item event; the id, trade and
    // skipSpellCountChange stay, the target stays unless the event has one.
    void updateWithItemInfo(std::shared_ptr<ItemInfo> const& info);
    // Empties the instance; trade and the place's stockable flag stay.
    void clear();
    // The article becomes the template of itemTplId in World's table.
    void refreshArticle();
    bool isEmpty() const { return Id_.empty(); }

    // 0 when the place is absent.
    int getPlaceCount(std::string const& place) const;
    // Adds the place when absent.
    void setPlaceCount(std::string const& place, int count);
    // Only for a place already present; the count stays within the int range.
    void changePlaceCount(std::string const& place, int delta);
    // The first place in byte-wise order with a count above 0, or "".
    std::string getMyPlace() const;

    // The template's "maxDurability", times the settings' "brokenItemMult"
    // for a broken item, rounded half up; 0 without a template.
    int getArticleMaxDurability() const;

private:
    // The table key of the article's template; none for no article.
    boost::optional<int> articleId_;
};
