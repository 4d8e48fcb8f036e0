// GUIAuction: the auction house window, module "auction": five tabbed pages
// (the search, the player's own lots, bids, purchases and sales), the money
// in its title area and, where the "urls" table has an "auction" row, a
// "Подробнее" button that opens that page in the web window (which loads
// only https pages on a game host). It holds no auction logic: it builds
// the pages on first use, picks the page to show and hands it its task
// (search for an item template, or the lot form for a bag item). A quest
// goal of sub-type "buyInAuction" or "createLot" is kept until removed and
// applied at each plain opening (at once while open). Closing unloads the
// page, clears the search page's list and tree and closes the number pad.
// GL thread only.
#pragma once

#include "gui/toolkit/GUIWindow2.h"
#include "user/QuestTargets.h"

#include <memory>
#include <string>

class GUIFullPreviewPage;
class GUIMoneyLabel;
class GUIMyLotsPage;
class GUIPropertySheet;

class GUIAuction : public GUIWindow2 {
public:
    static std::shared_ptr<GUIAuction> createAuctionWindow() {
        return Morvik::create<GUIAuction>();
    }
    GUIAuction();
    ~GUIAuction() override;
    void init_construct() override;

    void setupWidgets();
    void clearWidgets();

    void openNormal();
    void openWithItemTplFinding(int itemTplId);
    // Refuses, with an alert, an item that expires sooner than the settings'
    // "minExpireTimeForAuction".
    void openWithLotCreation(std::string const& itemId, int buyoutPrice, bool showPointer);
    void setGoalHilight(TargetObjectVO const& target, std::string const& clientData);
    void removeGoalHilight();

    // The buyout a goal's client data prescribes ("type:customAuction" with
    // "buyoutPrice:N"); 0 for none.
    static int goalBuyoutPriceOf(std::string const& clientData);
    // The tab width of five tabs in a window `width` wide whose title-bar
    // buttons take `rightButtons`.
    static int tabWidth(int width, int rightButtons);

    TargetObjectVO const& getGoal() const { return goal_; }
    int getGoalBuyoutPrice() const { return goalBuyoutPrice_; }
    bool getNeedsLoad() const { return needsLoad_; }
    std::shared_ptr<GUIPropertySheet> const& getPropertySheet() const { return propertySheet_; }
    std::shared_ptr<GUIFullPreviewPage> const& getSearchPage() const { return searchPage_; }
    std::shared_ptr<GUIMyLotsPage> const& getMyLotsPage() const { return myLotsPage_; }
    std::shared_ptr<GUIMoneyLabel> const& getMoneyLabel() const { return moneyLabel_; }

    void onOpen() override;
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    void buildIfNeeded_();
    void loadIfNeeded_();
    // Steps of a goal that opens something; false for any other goal.
    bool applyGoal_();

    std::shared_ptr<GUIPropertySheet> propertySheet_;
    std::shared_ptr<GUIFullPreviewPage> searchPage_;
    std::shared_ptr<GUIMyLotsPage> myLotsPage_;
    std::shared_ptr<GUIMoneyLabel> moneyLabel_;
    TargetObjectVO goal_;
    int goalBuyoutPrice_ = 0;
    bool needsLoad_ = true;
};
