// Item buttons: next to an item cell, one button offering the item: buy it
// from the NPC store with its price, look for it at the auction, or, while
// the purchases allowed for now are used up, the time until it can be bought
// again. VariantButtonFrame picks which for an item template and a store
// offer and, on a push, opens the item information on the offer or the
// auction searching the item. What it asks of the player state, the stores
// and the main GUI (all above the toolkit) goes through ItemStorePort, which
// those install; without one nothing is owned or available and a push does
// nothing. Farming, crafting, collections, event tasks, reputations and
// attack dialogs show these buttons. GL thread only.
#pragma once

#include "app/timer/CustomTimer.h"
#include "gui/controls/GUIBadge.h"
#include "gui/controls/GUILabel.h"
#include "gui/core/ButtonLayers.h"
#include "gui/core/GUIFrame.h"
#include "gui/toolkit/MoneyFrame.h"
#include "messages/records/ItemRecords.h"
#include "messages/records/NpcStoreRecords.h"

#include <memory>
#include <optional>
#include <string>

namespace Gui::Item {

class ItemStorePort {
public:
    virtual ~ItemStorePort() = default;

    static std::shared_ptr<ItemStorePort> current();
    static void install(std::weak_ptr<ItemStorePort> port);

    // The player's item of that template in any place of the bag.
    virtual std::optional<ItemData> getOwnedItem(int itemTplId) = 0;
    // The store's availability test for the offer at its own NPC, for the
    // level (−1: the player's), skipping nothing but the hidden flag.
    virtual bool isItemAvailable(NpcItem const& offer, int level) = 0;
    // How many of the offer the player may still buy; 0 when the limit is
    // reached.
    virtual int getNpcItemMaxCount(NpcItem const& offer) = 0;
    // The server time until which the bought offer stays unavailable; 0 for
    // none.
    virtual double getNpcItemExpiration(NpcItem const& offer) = 0;
    // The main GUI's item information window from named values.
    virtual void openItemInfo(EventData const& parameters) = 0;
    // The main GUI's auction searching that template.
    virtual void auctionWithItemTplFinding(int itemTplId) = 0;
};

namespace BasicButton {

using Base = Gui::Button::ActionAdapter::Widget<
    Gui::Button::ButtonWithTilesets::Widget<Gui::Button::Widget<GUIFrame>>>;

// The light yellow skinned button of the item family.
class Frame : public Base {
public:
    static int defaultWidth();
    static std::string const& getNormalTilesetPatternName();
    static Gui::Button::ButtonWithTilesets::PressedLook getPressedVariant();
    static void setupWidgets(GUIFrame* frame, int width);

    Frame(Action action, int width);
    explicit Frame(int width) : Frame(Action{}, width) {}
};

} // namespace BasicButton

namespace BuyInStoreButton {

// "Купить" over the price: a money frame, or the badge with the price as its
// count when the offer has a badge.
class Frame : public BasicButton::Frame {
public:
    Frame(MoneyType const* moneyType, int price, int badgeId, int width);

    std::shared_ptr<GUILabel> const& getLabel() const { return label_; }
    std::shared_ptr<Gui::Money::Frame> const& getPrice() const { return price_; }
    std::shared_ptr<GUIBadge> const& getBadge() const { return badge_; }

private:
    std::shared_ptr<GUILabel> label_;
    std::shared_ptr<Gui::Money::Frame> price_;
    std::shared_ptr<GUIBadge> badge_;
};

} // namespace BuyInStoreButton

namespace FindOnAuctionButton {

class Frame : public BasicButton::Frame {
public:
    explicit Frame(int width);
    std::shared_ptr<GUILabel> const& getLabel() const { return label_; }

private:
    std::shared_ptr<GUILabel> label_;
};

} // namespace FindOnAuctionButton

namespace VariantButton {

enum Mode { Any = 0, Store = 1, Auction = 2 };

class VariantButtonFrame : public GUIFrame {
public:
    static int defaultMode() { return Any; }
    static int defaultWidth() { return BasicButton::Frame::defaultWidth(); }
    static int getDefaultHeight();

    // A level of -1 tests the store's offer against the player's own level;
    // 0 lifts the level cap.
    VariantButtonFrame(int itemTplId, NpcItem npcItem, std::string place, int mode, int buttonWidth,
                       int level);
    VariantButtonFrame(int itemTplId, NpcItem npcItem, int mode, int buttonWidth, int level)
        : VariantButtonFrame(itemTplId, std::move(npcItem), "", mode, buttonWidth, level) {}
    void init_construct() override;

    // New data: the buttons, the countdown and the owned item of the old
    // data are dropped, so a push follows the new item only.
    void setData(int itemTplId, NpcItem const& npcItem, std::string const& place, int mode);
    void setCount(int count) { count_ = count < 0 ? 0 : count; }
    int getCount() const { return count_; }
    void updateWidgets();

    std::shared_ptr<BuyInStoreButton::Frame> const& getBuyButton() const { return buyButton_; }
    std::shared_ptr<FindOnAuctionButton::Frame> const& getAuctionButton() const {
        return auctionButton_;
    }
    std::shared_ptr<GUILabel> const& getCountdownLabel() const { return countdownLabel_; }
    std::optional<ItemData> const& getOwnedItem() const { return ownedItem_; }

    void setIsVisible(bool visible) override { GUIWidget::setIsVisible(visible); }
    void clientUpdate(float dt) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    void showCountdown_();

    int itemTplId_;
    std::string place_;
    int mode_;
    int buttonWidth_;
    int level_;
    NpcItem npcItem_;
    std::optional<ItemData> ownedItem_;
    int count_ = 0;
    std::shared_ptr<BuyInStoreButton::Frame> buyButton_;
    std::shared_ptr<FindOnAuctionButton::Frame> auctionButton_;
    std::shared_ptr<GUILabel> countdownLabel_;
    CustomTimer timer_;
};

} // namespace VariantButton

} // namespace Gui::Item
