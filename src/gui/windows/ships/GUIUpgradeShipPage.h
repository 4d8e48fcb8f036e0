// The sea dock's first page, GUIUpgradeShipPage: one ship of the player's
// dock over its template's picture, the ship top panel above and the
// equipment slots below; without a ship only the prompt "Выберите корабль".
// GUIShipTopPanel carries the actions on that ship: upgrade (the dock
// window builds the next template, Evt 364), repair (the repair window) and
// summon ("summonShip"), each dimmed while the rules forbid it yet still
// tapped, a refused tap answered by an alert naming the reason; it also
// shows cargo, durability, the running timed state and the ship's buffs.
// Both read the ship by id at every use. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>

class GUIFrameButton;
class GUILabel;
class GUILazySprite;
class GUIProgressBar;
class GUIShipBuffsPanel;
class GUIShipBusyPanel;
class GUIShipEquipmentPanel;
class GUISpriteButton;
class ShipVO;

class GUIShipTopPanel : public GUIFrame {
public:
    static std::shared_ptr<GUIShipTopPanel> shipTopPanel(int width);

    explicit GUIShipTopPanel(int width);
    ~GUIShipTopPanel() override;
    void init_construct() override;

    void setData(std::string const& shipId);
    void clearData();
    void refresh();
    // The cargo line: load over capacity, red above it.
    void onShipItemChange(ShipVO const* ship);

    // The availability rules; each text is translated, "" allows.
    bool getShipWorkAvailable(ShipVO const* ship) const;
    std::string getUpgradeButtonAlt(ShipVO const* ship) const;
    std::string getRepairButtonAlt(ShipVO const* ship) const;
    std::string getSharedDisabledReasons(std::string const& prefix, ShipVO const* ship) const;
    std::string getShipBusyReason(std::string const& stateName) const;

    std::string const& getShipId() const { return shipId_; }
    std::shared_ptr<GUISpriteButton> const& getUpgradeButton() const { return upgradeButton_; }
    std::shared_ptr<GUISpriteButton> const& getRepairButton() const { return repairButton_; }
    std::shared_ptr<GUIProgressBar> const& getDurabilityBar() const { return durabilityBar_; }
    std::shared_ptr<GUILabel> const& getStateLabel() const { return stateLabel_; }
    std::shared_ptr<GUIShipBusyPanel> const& getBusyPanel() const { return busyPanel_; }
    std::shared_ptr<GUIFrameButton> const& getSummonButton() const { return summonButton_; }
    std::shared_ptr<GUILabel> const& getCargoLabel() const { return cargoLabel_; }
    std::shared_ptr<GUIShipBuffsPanel> const& getBuffsPanel() const { return buffsPanel_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    int width_;
    std::shared_ptr<GUISpriteButton> upgradeButton_, repairButton_;
    std::shared_ptr<GUIProgressBar> durabilityBar_;
    std::shared_ptr<GUILabel> stateLabel_;
    std::shared_ptr<GUIShipBusyPanel> busyPanel_;
    std::shared_ptr<GUIFrameButton> summonButton_;
    std::shared_ptr<GUILabel> cargoLabel_;
    std::shared_ptr<GUIShipBuffsPanel> buffsPanel_;
    std::string shipId_;
};

class GUIUpgradeShipPage : public GUIFrame {
public:
    // cellsFlag goes to the equipment panel only.
    static std::shared_ptr<GUIUpgradeShipPage> upgradeShipPage(int width, int height,
                                                               bool cellsFlag);

    GUIUpgradeShipPage(int width, int height, bool cellsFlag);
    void init_construct() override;

    void setData(std::string const& shipId);
    // Back to the prompt.
    void clearData();
    // Fits the background picture over the content once it has arrived.
    void updateBack();

    std::string const& getShipId() const { return shipId_; }
    std::shared_ptr<GUILabel> const& getPrompt() const { return prompt_; }
    std::shared_ptr<GUIFrame> const& getContent() const { return content_; }
    std::shared_ptr<GUILazySprite> const& getBackground() const { return background_; }
    std::shared_ptr<GUIShipTopPanel> const& getTopPanel() const { return topPanel_; }
    std::shared_ptr<GUIShipEquipmentPanel> const& getEquipmentPanel() const { return equipment_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onClose() override;

private:
    int width_, height_;
    bool cellsFlag_;
    std::string shipId_;
    std::shared_ptr<GUILabel> prompt_;
    std::shared_ptr<GUIFrame> content_;
    std::shared_ptr<GUILazySprite> background_;
    std::shared_ptr<GUIShipTopPanel> topPanel_;
    std::shared_ptr<GUIShipEquipmentPanel> equipment_;
};
