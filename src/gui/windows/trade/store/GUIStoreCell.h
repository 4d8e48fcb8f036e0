// GUIStoreCell: one good of an NPC store: its picture (red over it while the
// player may not buy it), level, best-buy and discount badges, its title in
// its quality's colour, an amount and price chooser, and one button by mode:
// "Купить" buys at once (asking first when the good is above the player's
// level), "Корзина" puts the amount into the basket and "Удалить" takes the
// good out (both as Evt 381 on Model). The store's cell list and basket
// make them. Module name "store_slot_<itemTplId>". GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"
#include "messages/records/NpcStoreRecords.h"

#include <functional>
#include <memory>
#include <string>

class GUIFrameButton;
class GUIItemCell;
class GUIItemCount;
class ItemTpl;

// Evt 381 on Model: {"npcItemId", "count"} adds to the store basket,
// {"npcItemId", "remove": true} takes a good out.
inline constexpr Evt EvtStoreBasket = static_cast<Evt>(381);

class GUIStoreCell : public GUIFrame {
public:
    enum CellMode { Buy = 0, AddToBasket = 1, RemoveFromBasket = 2 };

    static std::shared_ptr<GUIStoreCell> storeCell(int width, CellMode mode) {
        return Morvik::create<GUIStoreCell>(width, mode);
    }
    GUIStoreCell(int width, CellMode mode);
    ~GUIStoreCell() override;

    // Shows the good (hidden, without children, when its template is
    // missing); the chooser starts at initialCount, the picture loads after
    // iconDelay seconds; bought goods go to beltName (empty: the item
    // information's choice).
    void setItem(NpcItem const& item, int initialCount, float iconDelay,
                 std::string const& beltName);
    // As setItem, keeping the cell's widgets where they would be built the
    // same (the chooser back at initialCount): a refilled list's cell.
    void refillItem(NpcItem const& item, int initialCount, float iconDelay,
                    std::string const& beltName);
    void clearCell();
    // UserVO::buyNpcItem of the chooser's amount.
    bool buyItem(std::string const& beltName);
    // Called with each new amount; set after setItem.
    void setOnCount(std::function<void(int)> const& callback);

    CellMode getCellMode() const { return cellMode_; }
    NpcItem const& getNpcItem() const { return npcItem_; }
    std::shared_ptr<GUIItemCell> const& getPictureCell() const { return pictureCell_; }
    std::shared_ptr<GUIItemCount> const& getAmountChooser() const { return amountChooser_; }
    std::shared_ptr<GUIFrameButton> const& getButton() const { return button_; }
    bool getCanBuy() const { return canBuy_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    // What the widgets show of a good, the world and the player: equal
    // looks build equal widgets.
    struct Look {
        ItemTpl const* tpl = nullptr;
        std::string title;
        std::string beltName;
        std::string discountPicture;
        unsigned translations = 0;
        int colour = 0; // the quality's, 0 for none
        int level = 0;
        int maximum = 0;
        int price = 0;
        int moneyType = 0;
        int badge = 0;
        int discount = 0;
        bool canBuy = false;
        bool bestDeal = false;
        bool discountShown = false;
        bool operator==(Look const&) const = default;
    };
    static Look lookOf_(NpcItem const& item, std::string const& beltName);

    std::shared_ptr<GUIFrame> makeLeftColumn_(ItemTpl const& tpl, float iconDelay);
    std::shared_ptr<GUIFrameButton> makeButton_(std::string const& beltName, int level);
    void pushed_(std::string const& beltName, int level);

    CellMode cellMode_;
    NpcItem npcItem_;
    std::shared_ptr<GUIItemCell> pictureCell_;
    std::shared_ptr<GUIItemCount> amountChooser_;
    std::shared_ptr<GUIFrameButton> button_;
    std::function<void(int)> onCount_;
    bool canBuy_ = false;
    Look look_;
};
