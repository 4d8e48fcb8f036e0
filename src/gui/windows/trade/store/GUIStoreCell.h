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
};
