// The sea dock's ship list: GUISelectShipList, the left column of the dock
// window in its list mode, holds one GUIShipItem row per ship of the
// player's dock in template order (shipSortFunc), keeps one selected and
// announces the choice (Evt 363, "shipId"). A row shows the ship's picture
// (a tap opens the ship information), name, crew capacity, state with its
// location and sticker, durability and the time left in a timed state; the
// selected row's delete button starts dismantling, which refuses with a
// reason or asks and then sends "dropShip". Rows follow their ship's data
// and state (Evt 234, 235); the dock window rebuilds the list on other
// changes. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>

class GUILabel;
class GUIListPanel;
class GUIProgressBar;
class GUISimpleCell;
class GUISprite;
class GUISpriteButton;
class ShipIngredient;
class ShipTpl;
class ShipVO;

// Template order: a non-zero "order" first, ascending; then "order" 0
// ascending by "id". Equal keys are not ordered (sort stably).
bool shipTplSortFunc(ShipTpl const& a, ShipTpl const& b);
// The same rule on a template's ingredients.
bool shipResSortFunc(ShipIngredient const& a, ShipIngredient const& b);
// shipTplSortFunc on the ships' templates; false when either is missing.
bool shipSortFunc(ShipVO const& a, ShipVO const& b);

class GUIShipItem : public GUIFrame {
public:
    static std::shared_ptr<GUIShipItem> shipItem(std::string const& shipId, int width);

    GUIShipItem(std::string shipId, int width);
    ~GUIShipItem() override;
    void init_construct() override;

    std::string const& getShipId() const { return shipId_; }

    void refresh();
    // At most once a second of server time unless forced.
    void updateTimer(bool force);
    // The confirmation's mark-up: what comes back and what is lost.
    std::string getDestroyText() const;
    // A refusal with its reason, or the confirmation whose "Да" sends
    // "dropShip".
    void onDeleteShipButton();

    std::shared_ptr<GUISimpleCell> const& getIconCell() const { return iconCell_; }
    std::shared_ptr<GUILabel> const& getTitleLabel() const { return titleLabel_; }
    std::shared_ptr<GUILabel> const& getStatusLabel() const { return statusLabel_; }
    std::shared_ptr<GUISprite> const& getSticker() const { return sticker_; }
    std::shared_ptr<GUILabel> const& getDurabilityLabel() const { return durabilityLabel_; }
    std::shared_ptr<GUIProgressBar> const& getDurabilityBar() const { return durabilityBar_; }
    std::shared_ptr<GUILabel> const& getTimerLabel() const { return timerLabel_; }
    std::shared_ptr<GUISpriteButton> const& getDeleteButton() const { return deleteButton_; }
    bool getTimerRunning() const { return timerRunning_; }
    // The sticker picture of a state name ("" for an unknown state).
    static std::string stickerOf(std::string const& stateName);

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void clientUpdate(float dt) override;
    void setIsSelected(bool selected) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    std::string shipId_;
    int width_;
    std::shared_ptr<GUISimpleCell> iconCell_;
    std::shared_ptr<GUILabel> titleLabel_, capacityLabel_, statusLabel_;
    std::shared_ptr<GUISprite> sticker_;
    std::shared_ptr<GUILabel> durabilityLabel_;
    std::shared_ptr<GUIProgressBar> durabilityBar_;
    std::shared_ptr<GUILabel> timerLabel_;
    std::shared_ptr<GUISpriteButton> deleteButton_;
    bool timerRunning_ = false;
    double lastTimerUpdate_ = 0;
};

class GUISelectShipList : public GUIFrame {
public:
    static std::shared_ptr<GUISelectShipList> selectShipList(int width, int height);

    GUISelectShipList(int width, int height);
    ~GUISelectShipList() override;
    void init_construct() override;

    // The list again; selects shipId, or the first row when it is not in
    // the dock, and raises 363 ("" for an empty dock).
    void setData(std::string const& shipId);
    void clearData();

    std::shared_ptr<GUIListPanel> const& getList() const { return list_; }

    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    int width_, height_;
    std::shared_ptr<GUIListPanel> list_;
};
