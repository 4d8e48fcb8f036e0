// GUIPursuitPage and GUIPursuitItem: the second page of the world map's side
// panel ("Преследование"): the players the player pursues, soonest ending
// first, then the player's marker items (the settings' "invisMarkItemKind"),
// soonest expiring first. Every entry counts down to its end once a second
// while shown and has a "Подробнее" button for the pursuit help page; a
// pursued player's entry shows the player's line with a user-menu button,
// and a push on it goes to the map window, which offers travel to the
// player. The page follows the player state's events for the page's whole
// life. GL thread only.
#pragma once

#include "gui/controls/GUIPropertyPage.h"
#include "messages/records/ItemRecords.h"
#include "messages/records/UserInfoParts.h"

#include <memory>
#include <string>

class GUILabel;
class GUIListPanel;
class GUIMap;
class GUISpriteButton;

class GUIPursuitItem : public GUIFrame {
public:
    enum Kind : int { MarkerItem = 0, UserItem = 1 };

    static std::shared_ptr<GUIPursuitItem> createAsMarkerItem(ItemData const& item) {
        return Morvik::create<GUIPursuitItem>(item);
    }
    static std::shared_ptr<GUIPursuitItem> createAsUserItem(UserTracking const& tracking) {
        return Morvik::create<GUIPursuitItem>(tracking);
    }
    explicit GUIPursuitItem(ItemData const& item);
    explicit GUIPursuitItem(UserTracking const& tracking);
    ~GUIPursuitItem() override;
    void init_construct() override;

    void refreshAsUserItem(UserTracking const& tracking);
    // "До окончания: …" from the entry's end and the server clock.
    std::string countdownText() const;

    void setIsSelected(bool selected) override;
    bool getIsSelected() const { return isSelected_; }
    int getItemKind() const { return itemKind_; }
    ItemData const& getItem() const { return item_; }
    UserTracking const& getTracking() const { return tracking_; }
    std::shared_ptr<GUILabel> const& getTimeLabel() const { return timeLabel_; }
    std::shared_ptr<GUILabel> const& getLocationLabel() const { return locationLabel_; }
    std::shared_ptr<GUIWidget> const& getDetailsButton() const { return detailsButton_; }
    std::shared_ptr<GUISpriteButton> const& getInfoButton() const { return infoButton_; }

    void clientUpdate(float dt) override;
    void onWidgetAction(GUIWidget* sender, int tag, int evt, WidgetParam param) override;

private:
    void buildAsMarkerItem_();

    int itemKind_;
    double refreshCountdown_ = 1.0;
    ItemData item_;
    std::shared_ptr<GUILabel> timeLabel_;
    std::shared_ptr<GUILabel> locationLabel_;
    std::shared_ptr<GUIWidget> detailsButton_;
    UserTracking tracking_;
    std::shared_ptr<GUISpriteButton> infoButton_;
    bool isSelected_ = false;
};

class GUIPursuitPage : public GUIPropertyPage {
public:
    static std::shared_ptr<GUIPursuitPage> create(std::string const& iconName,
                                                  std::string const& title, GUIMap* mapWindow,
                                                  engine::Size const& size) {
        return Morvik::create<GUIPursuitPage>(iconName, title, mapWindow, size);
    }
    GUIPursuitPage(std::string const& iconName, std::string const& title, GUIMap* mapWindow,
                   engine::Size size);
    ~GUIPursuitPage() override;
    void init_construct() override;

    void fillList();
    std::shared_ptr<GUIListPanel> const& getItemsList() const { return itemsList_; }

    // 102 and 144 fill the list again; 145 {"itemId"} drops that marker
    // item's entry, 221 {"user"} rebuilds that player's entry (or fills the
    // list), 222 {"nick"} drops that player's entry.
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget*, int, int, WidgetParam) override {}
    void refreshHeight(int height) override;
    void onLoad() override {}
    void onUnload() override {}

private:
    // The first entry in list order that `match` takes, or null.
    template <class Match> std::shared_ptr<GUIPursuitItem> findEntry_(Match const& match) const;

    engine::Size size_;
    std::shared_ptr<GUIListPanel> itemsList_;
    GUIMap* mapWindow_;
};
