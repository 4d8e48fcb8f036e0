// GUIClanWarsPage and GUIClanWarsItem: the third page of the world map's side
// panel ("Клановые войны"), there only while the player's clan is at war: one
// entry per attacked farm point of the clan, with a headline telling whether
// the attacker is on the player's side, the attacker's line, the place and a
// button sending the player to defend (or help) there, captioned by whether
// the player must travel first. The route and its price are the client's
// estimate sent with "defendFarmPoint"; the server decides. GL thread only.
#pragma once

#include "gui/controls/GUIPropertyPage.h"

#include <memory>
#include <string>

class BaseUser;
class GUIFrameButton;
class GUIListPanel;

class GUIClanWarsItem : public GUIFrame {
public:
    static std::shared_ptr<GUIClanWarsItem> create(BaseUser const& attacker, int farmPointId,
                                                   std::shared_ptr<GUIListPanel> const& list) {
        return Morvik::create<GUIClanWarsItem>(attacker, farmPointId, list);
    }
    GUIClanWarsItem(BaseUser const& attacker, int farmPointId,
                    std::shared_ptr<GUIListPanel> const& list);
    ~GUIClanWarsItem() override;
    void init_construct() override;

    // The caption and colour for where the player stands now.
    void refreshBtn();
    // Sends "defendFarmPoint" with the route from the player's area and its
    // price scaled by "teleportCostMult"; nothing for an unknown farm point.
    void defend();

    bool getIsOwnSide() const { return isOwnSide_; }
    std::string const& getNick() const { return nick_; }
    int getFarmPointId() const { return farmPointId_; }
    std::string const& getCaption() const { return caption_; }
    std::shared_ptr<GUIFrameButton> const& getDefendButton() const { return defendButton_; }

    void onWidgetAction(GUIWidget* sender, int tag, int evt, WidgetParam param) override;

private:
    // The farm point's area id; 0 when the farm point is unknown.
    int areaId_() const;
    void makeCaption_();

    std::shared_ptr<GUIFrameButton> defendButton_;
    std::weak_ptr<GUIListPanel> ownerList_;
    bool isOwnSide_ = false;
    std::string nick_;
    int farmPointId_;
    std::string caption_;
    std::string colour_;
    std::shared_ptr<BaseUser> attacker_;
};

class GUIClanWarsPage : public GUIPropertyPage {
public:
    static std::shared_ptr<GUIClanWarsPage>
    create(std::string const& iconName, std::string const& title, engine::Size const& size) {
        return Morvik::create<GUIClanWarsPage>(iconName, title, size);
    }
    GUIClanWarsPage(std::string const& iconName, std::string const& title, engine::Size size);
    ~GUIClanWarsPage() override;
    void init_construct() override;

    // The clan's farm points under attack, in id order.
    void fillList();
    std::shared_ptr<GUIListPanel> const& getItemsList() const { return itemsList_; }

    // 142 {"id", "farmPoint"}: drops the first entry of the point once its
    // attacker is gone, or adds one for an attacked point not listed; 143
    // {"id", "user"} adds an entry; 180 fills the list again; 297 clears it.
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void refreshHeight(int height) override;
    void onLoad() override {}
    void onUnload() override {}

private:
    engine::Size size_;
    std::shared_ptr<GUIListPanel> itemsList_;
};
