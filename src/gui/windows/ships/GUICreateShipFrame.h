// Ship building, the sea dock window's creation mode. GUICreateShipFrame
// lists one GUIConstructShipItem per first-tier ship template (a new ship),
// or one for the next template of the ship being upgraded. An item shows
// the ship being upgraded, the ingredients with the amounts needed and
// owned, the price on a green or red cell (whether the player can pay), the
// resulting ship and the duration, and in red the first reason the work
// cannot start now (the client mirrors the server's rules; money is not one
// of them: the naming window checks it). Its button answers with that
// reason, starts an upgrade at once ("startShipUpgrading", then the dock
// returns to its list on that ship), or names a new ship first (the naming
// window sends "startShipBuilding"). Items follow the player's money, bag
// and information events. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"
#include "templates/ShipTemplates.h"

#include <list>
#include <memory>
#include <string>
#include <vector>

class GUICellForCollections;
class GUICustomRichTextView;
class GUIFrameButton;
class GUIListPanel;
class GUIMoney;
class GUISimpleCell;
class GUISprite;

class GUIConstructShipItem : public GUIFrame {
public:
    static std::shared_ptr<GUIConstructShipItem> constructShipItem(int width, ShipTpl const& tpl,
                                                                   std::string const& shipId);

    GUIConstructShipItem(int width, ShipTpl tpl, std::string shipId);
    ~GUIConstructShipItem() override;
    void init_construct() override;

    // The first reason the work cannot start now; empty when it can.
    std::string getRestrictions() const;
    void refreshMoney();
    void refreshRestrictions();
    void refreshItems();
    bool checkResources() const;
    void onCreateButton();

    ShipTpl const& getTpl() const { return tpl_; }
    std::string const& getShipId() const { return shipId_; }
    bool getIsUpgrade() const { return upgrade_; }
    std::shared_ptr<GUISprite> const& getPriceBackground() const { return priceBack_; }
    std::shared_ptr<GUIMoney> const& getPrice() const { return price_; }
    std::vector<std::shared_ptr<GUICellForCollections>> const& getIngredientCells() const {
        return ingredientCells_;
    }
    std::shared_ptr<GUISimpleCell> const& getResultCell() const { return resultCell_; }
    std::shared_ptr<GUISimpleCell> const& getCurrentShipCell() const { return currentCell_; }
    std::shared_ptr<GUIFrameButton> const& getActionButton() const { return actionButton_; }
    std::shared_ptr<GUICustomRichTextView> const& getRestrictionsText() const {
        return restrictionsText_;
    }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    int width_;
    ShipTpl tpl_;
    std::string shipId_;
    bool upgrade_ = false;
    std::shared_ptr<GUISprite> priceCell_, priceBack_;
    std::shared_ptr<GUIMoney> price_;
    std::vector<std::shared_ptr<GUICellForCollections>> ingredientCells_;
    std::shared_ptr<GUISimpleCell> resultCell_, currentCell_;
    std::shared_ptr<GUIFrameButton> actionButton_;
    std::shared_ptr<GUICustomRichTextView> restrictionsText_;
};

class GUICreateShipFrame : public GUIFrame {
public:
    static std::shared_ptr<GUICreateShipFrame> createShipFrame(int width, int height);

    GUICreateShipFrame(int width, int height);
    ~GUICreateShipFrame() override;
    void init_construct() override;

    // Empty: every buildable template; a ship of the dock: its next one.
    void setData(std::string const& shipId);
    void clearData();
    // The first-tier templates of a known kind, in template order.
    static void getShipsToShow(std::list<ShipTpl>& out);

    std::shared_ptr<GUIListPanel> const& getList() const { return list_; }

private:
    int width_, height_;
    std::shared_ptr<GUIListPanel> list_;
};
