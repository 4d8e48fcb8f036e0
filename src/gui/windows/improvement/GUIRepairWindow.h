// GUIRepairWindow ("repairWindow"): the durability of one item of the bag or
// of one ship of the dock, the price of a full repair (and a ship's repair
// time), and the repair command; an item can also be put on in the same
// command, after the mount checks. It warns that a repair is premature while
// more than 2 points are left. The server repairs; the window follows the
// bag's (144, 145) or the dock's (234 to 236) events while open. GL thread.
#pragma once

#include "gui/toolkit/GUIWindow2.h"
#include "messages/records/ItemRecords.h"

#include <memory>
#include <string>

class GUICustomRichTextView;
class GUIDurabilityWidget;
class GUILabel;
class GUISeparator;
class GUISimpleCell;

class GUIRepairWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIRepairWindow> createRepairWindow() {
        return Morvik::create<GUIRepairWindow>();
    }
    GUIRepairWindow();
    ~GUIRepairWindow() override;
    void init_construct() override;

    // `equip`: the repair also puts the item on.
    void openWithItemData(ItemData const& item, bool equip);
    void openWithShipData(std::string const& shipId);

    void refresh();
    void updateRepairCost();
    // Always in game money: an item's fixed "repairCost", a ship's price of
    // its missing points; 0 without a template or a ship.
    int getRepairCost() const;
    void setPositionToCenter();
    void clear();

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onOpen() override;
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    std::shared_ptr<GUILabel> const& getNameLabel() const { return nameLabel_; }
    std::shared_ptr<GUILabel> const& getTypeLabel() const { return typeLabel_; }
    std::shared_ptr<GUILabel> const& getNoteLabel() const { return noteLabel_; }
    std::shared_ptr<GUIDurabilityWidget> const& getDurabilityBar() const { return durability_; }
    std::shared_ptr<GUICustomRichTextView> const& getCostText() const { return costText_; }
    std::shared_ptr<GUICustomRichTextView> const& getWarningText() const { return warning_; }
    std::shared_ptr<GUISeparator> const& getWarningSeparator() const { return separators_[0]; }
    std::shared_ptr<GUIWidget> const& getRepairButton() const { return repairButton_; }
    std::shared_ptr<GUIWidget> const& getCancelButton() const { return cancelButton_; }
    std::shared_ptr<GUISimpleCell> const& getCell() const { return cell_; }
    ItemData const& getItem() const { return item_; }
    std::string const& getShipId() const { return shipId_; }

private:
    void setupWidgets_();
    void listen_(bool on);
    // Sends the repair, or the repair and putting on; then closes.
    void repair_();

    std::shared_ptr<GUISimpleCell> cell_;
    std::shared_ptr<GUILabel> nameLabel_;
    std::shared_ptr<GUILabel> typeLabel_;
    std::shared_ptr<GUIDurabilityWidget> durability_;
    std::shared_ptr<GUILabel> noteLabel_;
    std::shared_ptr<GUICustomRichTextView> costText_;
    std::shared_ptr<GUICustomRichTextView> warning_;
    std::shared_ptr<GUIWidget> repairButton_;
    std::shared_ptr<GUIWidget> cancelButton_;
    // Separators 1 to 5, from the buttons up.
    std::shared_ptr<GUISeparator> separators_[5];
    ItemData item_;
    bool equip_ = false;
    std::string shipId_;
};
