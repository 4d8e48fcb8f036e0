// Notification toasts: the stack of the main screen (ItemsFrame) shows the
// newest `maxVisible` cards stacked upward from its bottom, the older ones
// waiting hidden, and plays or pauses their clocks; Item::Frame is the base
// of every card: an optional icon, an inner frame the concrete card fills, a
// close button, an optional lifetime counted while shown (or always, for a
// card that is not pausable). Cards name their kind and key so the main GUI
// can find the pending card of a kind (the lookups). GL thread only.
#pragma once

#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/core/GUIFrame.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Gui::Notification {

class ItemsFrame;

// The card kinds the stack looks cards up by.
enum class Kind {
    Other,
    ExpiredItem,
    Party,
    Mentors,
    Clan,
    Friend,
    Raid,
    OutForItem,
    MinerAttack,
    ShipInvite,
};

namespace Item {

class Frame : public GUIFrame {
public:
    static float defaultMaxElapsedUpdateTime() { return 15; }

    Frame(std::string iconName, std::function<void()> onCloseButton,
          std::optional<float> const& lifetime, bool pausable);
    void init_construct() override;

    // Tells the stack the card is gone (it removes and restates).
    virtual void onNotificationItemClosed();

    std::shared_ptr<GUIFrame> const& getNotificationItemInnerFrame() const { return inner_; }
    std::shared_ptr<GUISpriteButton> const& getCloseButton() const { return closeButton_; }
    std::shared_ptr<GUILazySprite> const& getIcon() const { return icon_; }
    void setIsStarted(bool started);
    bool getIsStarted() const { return started_; }
    bool getIsPausable() const { return pausable_; }
    float getElapsed() const { return elapsed_; }
    void setItemsFrame(std::shared_ptr<ItemsFrame> const& stack) { stack_ = stack; }

    // The kind and key the lookups compare; a concrete card sets them.
    Kind getKind() const { return kind_; }
    int getIntKey() const { return intKey_; }
    std::string const& getStringKey() const { return stringKey_; }

    void clientUpdate(float dt) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;
    void onClose() override;

protected:
    void setKey(Kind kind, int key) {
        kind_ = kind;
        intKey_ = key;
    }
    void setKey(Kind kind, std::string key) {
        kind_ = kind;
        stringKey_ = std::move(key);
    }

private:
    void setupWidgets_();

    std::string iconName_;
    std::function<void()> onCloseButton_;
    std::optional<float> lifetime_;
    bool pausable_;
    bool started_;
    float elapsed_ = 0;
    std::weak_ptr<ItemsFrame> stack_;
    std::shared_ptr<GUILazySprite> icon_;
    std::shared_ptr<GUIFrame> inner_;
    std::shared_ptr<GUISpriteButton> closeButton_;
    Kind kind_ = Kind::Other;
    int intKey_ = 0;
    std::string stringKey_;
};

} // namespace Item

class ItemsFrame : public GUIFrame {
public:
    static std::shared_ptr<ItemsFrame> create(int maxVisible) {
        return Morvik::create<ItemsFrame>(maxVisible);
    }
    explicit ItemsFrame(int maxVisible);
    void init_construct() override { setupWidgets(); }
    void setupWidgets();

    void addNotificationItem(std::shared_ptr<Item::Frame> const& card);
    void removeNotificationItem(std::shared_ptr<Item::Frame> const& card);
    void play();
    void pause();
    void restate();
    bool getIsPaused() const { return paused_; }
    int getMaxVisible() const { return maxVisible_; }

    // The oldest card of the kind with the key, or null.
    Item::Frame* findItem(Kind kind, int key) const;
    Item::Frame* findItem(Kind kind, std::string const& key) const;
    Item::Frame* getExpiredItemFrame(int id) const { return findItem(Kind::ExpiredItem, id); }
    Item::Frame* getPartyItemFrame(std::string const& id) const {
        return findItem(Kind::Party, id);
    }
    Item::Frame* getMentorsItemFrame() const;
    Item::Frame* getClanItemFrame(int id) const { return findItem(Kind::Clan, id); }
    Item::Frame* getFriendItemFrame(std::string const& nick) const {
        return findItem(Kind::Friend, nick);
    }
    Item::Frame* getRaidItemFrame(std::string const& id) const { return findItem(Kind::Raid, id); }
    // Compares the card's node identifier.
    Item::Frame* getOutForItemFrame(int id) const;
    Item::Frame* getMinerAttackItemFrame(int id) const { return findItem(Kind::MinerAttack, id); }
    Item::Frame* getShipItemFrame(std::string const& key) const {
        return findItem(Kind::ShipInvite, key);
    }

private:
    template <class Match> Item::Frame* find_(Match const& match) const;

    int maxVisible_;
    bool paused_ = true;
};

} // namespace Gui::Notification
