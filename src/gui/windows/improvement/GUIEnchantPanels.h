// The widgets of the enchant window's metas page: the page, the left panel
// (the item's header, its slot rows and the summary of its metas), the slot
// panel with a cell per slot (installed meta, else planned meta, else the
// empty slot), the fixed requirements for metas and the stats frame. A tap
// on a slot cell opens the meta's information or, for an empty slot, the
// recommended metas. GL thread only.
#pragma once

#include "amf/AmfMap.h"
#include "gui/controls/GUIPropertyPage.h"
#include "gui/toolkit/GUICell.h"
#include "messages/records/ItemRecords.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

class EnchantsInfo;
class EnchantSlotGroup;
class GUIPropertySheet;
class GUISprite;

class GUIMainEnchantsPage : public GUIPropertyPage {
public:
    static std::shared_ptr<GUIMainEnchantsPage>
    create(std::string const& iconName, std::shared_ptr<GUIPropertySheet> const& sheet) {
        return Morvik::create<GUIMainEnchantsPage>(iconName, sheet);
    }
    GUIMainEnchantsPage(std::string const& iconName,
                        std::shared_ptr<GUIPropertySheet> const& sheet);
    ~GUIMainEnchantsPage() override;
    void init_construct() override;
    void onLoad() override;
    void onUnload() override {}

private:
    std::weak_ptr<GUIPropertySheet> sheet_;
};

class GUIEnchantCell : public GUICell {
public:
    static std::shared_ptr<GUIEnchantCell> enchantCell(std::string const& background,
                                                       std::string const& slotPicture,
                                                       std::string const& slotCode) {
        return Morvik::create<GUIEnchantCell>(background, slotPicture, slotCode);
    }
    GUIEnchantCell(std::string const& background, std::string slotPicture, std::string slotCode);
    ~GUIEnchantCell() override;
    void init_construct() override;

    // Shows the meta (0: the empty slot) and keeps whether it is only
    // planned, the enchanted item's template and the row (1 or 2).
    void setData(int metaTplId, bool pending, int enchantedItemTplId, int row);

    bool getPending() const { return pending_; }
    int getRow() const { return row_; }
    int getEnchantedItemTplId() const { return enchantedItemTplId_; }
    std::string const& getSlotCode() const { return slotCode_; }
    // The unseen slot's question mark; null when none.
    std::shared_ptr<GUISprite> const& getQuestionMark() const { return questionMark_; }

private:
    std::string slotPicture_;
    std::string slotCode_;
    bool pending_ = false;
    int enchantedItemTplId_ = 0;
    int row_ = 0;
    std::shared_ptr<GUISprite> questionMark_;
};

class GUIEnchantedItem : public GUIFrame {
public:
    static constexpr int kRow1Action = -117;
    static constexpr int kRow2Action = -118;

    static std::shared_ptr<GUIEnchantedItem> enchantedItem(int width) {
        return Morvik::create<GUIEnchantedItem>(width);
    }
    explicit GUIEnchantedItem(int width);
    ~GUIEnchantedItem() override;
    void init_construct() override;

    // Builds the slot rows of the item's group: row 2 only for a two-handed
    // item; the cells report to the delegate.
    void setData(ItemData const& item, EnchantsInfo const& pending, GUIWidget* delegate);
    void fillCells(GUIFrame& row, EnchantSlotGroup const& group, AmfMap<int> const& installed,
                   AmfMap<int> const& pending, GUIWidget* delegate, int actionId);
    static int findEnchant(AmfMap<int> const& metas, std::string const& slotName);
    void clearItem();

    int getItemTplId() const { return itemTplId_; }
    std::set<std::string> const& getSlotCodes() const { return slotCodes_; }
    std::shared_ptr<GUIFrame> const& getRow1() const { return row1_; }
    std::shared_ptr<GUIFrame> const& getRow2() const { return row2_; }
    std::vector<std::shared_ptr<GUISprite>> const& getConnectors() const { return connectors_; }

private:
    std::shared_ptr<GUIFrame> row1_, row2_;
    int itemTplId_ = 0;
    std::set<std::string> slotCodes_;
    std::vector<std::shared_ptr<GUISprite>> connectors_;
};

class GUIEnchantedStats : public GUIFrame {
public:
    static std::shared_ptr<GUIEnchantedStats> enchantedStats(int width) {
        return Morvik::create<GUIEnchantedStats>(width);
    }
    explicit GUIEnchantedStats(int width) : GUIFrame(width, 0) {}
    ~GUIEnchantedStats() override;
    void init_construct() override;
    void setData(ItemData const& item, EnchantsInfo const& pending);
    void clearStats() { removeAllWidgets(); }
};

class GUIRequirementsPanel : public GUIFrame {
public:
    static std::shared_ptr<GUIRequirementsPanel> requirementsPanel(int width) {
        return Morvik::create<GUIRequirementsPanel>(width);
    }
    explicit GUIRequirementsPanel(int width) : GUIFrame(width, 0) {}
    ~GUIRequirementsPanel() override;
    void init_construct() override;
};

class GUIEnchantsLeftPanel : public GUIFrame {
public:
    static std::shared_ptr<GUIEnchantsLeftPanel> enchantsLeftPanel(int width) {
        return Morvik::create<GUIEnchantsLeftPanel>(width);
    }
    explicit GUIEnchantsLeftPanel(int width) : GUIFrame(width, 0) {}
    ~GUIEnchantsLeftPanel() override;
    void init_construct() override;

    void setData(ItemData const& item, EnchantsInfo const& pending);
    void setEnchantedItemFrame(ItemData const& item);
    void reset();
    // Taps on the slot cells; nothing else is handled or passed on.
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    std::shared_ptr<GUIFrame> const& getHeader() const { return header_; }
    std::shared_ptr<GUIEnchantedItem> const& getEnchantedItem() const { return slots_; }
    std::shared_ptr<GUIEnchantedStats> const& getStats() const { return stats_; }

private:
    std::shared_ptr<GUIFrame> header_;
    std::shared_ptr<GUIEnchantedItem> slots_;
    std::shared_ptr<GUIEnchantedStats> stats_;
};
