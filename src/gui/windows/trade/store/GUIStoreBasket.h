// GUIStoreBasket: the panel right of the store's goods in basket mode. The
// store cells add goods to it and its own cells take them out (Evt 381);
// it lists them with amount choosers, sums the price per currency
// ("{money %i}", "{real %i}" and ", {badge %i, %i}" per badge) and buys
// them all in one "processStore" (UserVO::buyNpcItems). "Очистить" empties
// it, and so do closing it and the first purchase result (Evt 121) after a
// purchase it sent. Only goods it has been told of (setItems) are listed,
// summed and bought. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"
#include "messages/records/NpcStoreRecords.h"

#include <list>
#include <map>
#include <memory>

class GUIListPanel;
class GUIRichTextView;
class GUIWidget;

class GUIStoreBasket : public GUIFrame {
public:
    static std::shared_ptr<GUIStoreBasket> storeBasket(int width, int height) {
        return Morvik::create<GUIStoreBasket>(width, height);
    }
    GUIStoreBasket(int width, int height);
    ~GUIStoreBasket() override;
    void init_construct() override;

    // Learns the goods (replacing older copies); forgets none.
    void setItems(std::list<NpcItem> const& items);
    void openWithItems(std::list<NpcItem> const& items);
    NpcItem const* getNpcItemById(int id) const;
    // −1 unknown (or no limit), 1 for a "single" good, else the group's rest.
    int getMaxCount(int id) const;
    void clearBasket();
    void refresh();
    void refreshPrices();
    void onBuyBasket();

    std::map<int, int> const& getCounts() const { return counts_; }
    std::shared_ptr<GUIListPanel> const& getList() const { return list_; }
    std::shared_ptr<GUIRichTextView> const& getMoneyTotalView() const { return moneyTotalView_; }
    std::shared_ptr<GUIRichTextView> const& getRealTotalView() const { return realTotalView_; }
    std::shared_ptr<GUIWidget> const& getClearButton() const { return clearButton_; }
    std::shared_ptr<GUIWidget> const& getBuyButton() const { return buyButton_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onClose() override;

private:
    std::shared_ptr<GUIListPanel> list_;
    std::shared_ptr<GUIRichTextView> realTotalView_;
    std::shared_ptr<GUIRichTextView> moneyTotalView_;
    std::shared_ptr<GUIWidget> clearButton_;
    std::shared_ptr<GUIWidget> buyButton_;
    std::map<int, int> counts_;
    std::map<int, NpcItem> knownItems_;
    bool awaitingResult_ = false;
};
