// GUIItemCell: the cell that shows one of the player's items, not a bare
// template. It keeps its own copy of the item record, so the hint and the
// item window see the item's durability, enchants and places; fills the
// enchant sockets with the item's enchant levels; can demand a count (an
// overlay while fewer are owned); carries a check mark, an empty check box
// and a comparison arrow; and in a battle its default action uses the item
// (ItemBattlePort) instead of opening the item window.
//
// Its push and hold actions go to the main GUI with tag −17 (push: the
// default action; hold: the item window), unless a window takes them
// (GUIItemCells::setCellsDelegate). The paged grid and about forty windows
// make them. GL thread only.
#pragma once

#include "gui/toolkit/GUICell.h"
#include "messages/records/ItemRecords.h"

#include <memory>
#include <string>

class GUIItemCell : public GUICell {
public:
    // The tag item cells report their actions with.
    static constexpr int kEventTag = -17;
    enum CheckboxState { CheckboxNone = 0, CheckboxChecked = 1, CheckboxEmpty = 2 };

    static std::shared_ptr<GUIItemCell> itemCell(std::string const& background,
                                                 std::string const& place,
                                                 std::string const& overlayImageFileName) {
        return Morvik::create<GUIItemCell>(background, place, overlayImageFileName);
    }
    GUIItemCell(std::string const& background, std::string place, std::string overlayImageFileName);
    ~GUIItemCell() override;

    // ---- Content ----
    // Shows the item (an empty record shows nothing new) and, with a
    // quantity, its count; true when the icon was shown at once.
    bool setItem(ItemData const& item, int quantity, float delay);
    bool setItem(ItemData const& item, float delay);
    // The player's item of the template, counted in `place`, against a
    // needed count (an overlay while fewer).
    bool setItemWithReq(int itemTplId, int required, std::string const& place, float delay);
    // The player's item of the template counted in the cell's place, chosen
    // for a curse.
    bool setItemForCurse(int itemTplId, std::string const& curseId, float delay);
    void clearCell(std::string const& place) override;
    ItemData const& getItemData() const { return itemData_; }
    std::string const& getCurseId() const { return curseId_; }

    // ---- Requirement ----
    // −1: none.
    int getRequired() const { return required_; }
    void setRequired(int required) { required_ = required; }
    bool checkCondition() const { return getQuantity() >= required_; }
    // A white overlay while fewer than required are owned.
    void updateOverlayEnable();
    // The level the item window judges the item against; the player's level
    // unless set to 0 or more.
    int getMaxLevel() const;
    void setMaxLevel(int level) { maxLevel_ = level; }
    // The template's "weight" times the quantity, saturated; 0 for an unknown
    // template.
    int getWeight() const;

    // ---- Marks ----
    void setChecked(bool checked);
    bool isChecked() const;
    // Values above 2 are ignored.
    void setCheckboxState(int state);
    CheckboxState getCheckboxState() const;
    // Positive: the better arrow, negative: the worse one upside down; 0 none.
    void setCompareIcon(int value);
    std::shared_ptr<GUISprite> const& getCompareIcon() const { return compareIcon_; }

    // ---- Enchant sockets ----
    void refreshEnchantSlots();
    static void applyEnchants(GUIFrame& row, AmfMap<int> const& enchants);
    static void applyEnchants(GUIFrame& row, std::string const& slotName, int level);

    // ---- Actions ----
    // {"place", "itemTplId", "itemData", "npcItem", "showNpcPrice",
    // "maxLevel"} to the main GUI's item information.
    void showItemInfo() override;
    // In a battle, uses the item; else opens the item information.
    void defaultAction() override;
    bool isDefaultFightUseItem() const;
    // Uses the item in the running battle; false when refused.
    bool fightUseItem();

private:
    void putItemDataIntoHint_();

    int required_ = -1;
    ItemData itemData_;
    std::shared_ptr<GUISprite> checkMark_;
    std::shared_ptr<GUISprite> emptyBox_;
    std::shared_ptr<GUISprite> compareIcon_;
    std::string curseId_;
    int maxLevel_ = -1;
};
