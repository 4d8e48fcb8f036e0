// GUIEnchants ("enchants"): the enchant window of a bag item. On its metas
// page metas from the bag are planned into the item's slots and sent in one
// "enchantItem", or the plan is dropped; installed metas are removed for a
// fee after a confirmation. Its upgrade page upgrades the item. It redraws
// from the bag whenever the player's items change. Also the enchant summary
// every item screen shows (one block per planned or installed meta with its
// bonuses, inactive metas marked). GL thread.
#pragma once

#include "amf/AmfMap.h"
#include "gui/toolkit/GUIWindow2.h"
#include "messages/records/ItemRecords.h"

#include <memory>
#include <string>

class EnchantsInfo;
class GUIEnchantsLeftPanel;
class GUIFrameButton;
class GUIArrowScroll;
class GUIItemCells;
class GUIMainEnchantsPage;
class GUIPropertyPage;
class GUIPropertySheet;
class GUIUpgradePage;
class ItemTpl;

class GUIEnchants : public GUIWindow2 {
public:
    // The main GUI's tag of the removal dialog's "Да".
    static constexpr int kConfirmRemoveTag = -122;

    static std::shared_ptr<GUIEnchants> enchantsWindow() { return Morvik::create<GUIEnchants>(); }
    GUIEnchants();
    ~GUIEnchants() override;
    void init_construct() override;

    // Builds the pages for the item and opens the window with an empty plan.
    void openWithItemInfo(ItemData const& item);
    void setupWidgets(ItemData const& item);
    // Redraws everything for the item; with the flag the plan is dropped.
    void setData(ItemData const& item, bool clearPending);
    void clearData(bool clearPending);
    void clear();
    void refreshButtons();
    static bool isFreeSlot(std::string const& slotName, AmfMap<int> const& metas);

    // Plans a meta into its slot (row 2 of a two-handed item when row 1 is
    // taken), or warns that the slot is taken.
    void addEnchant(int metaTplId);
    // Takes a planned meta out of the plan, or asks to confirm (and pay
    // for) the removal of an installed one.
    void removeEnchant(int metaTplId, bool pending, int row);
    void confirmRemove();
    // Sends the plan in one "enchantItem"; the plan is dropped once sent.
    void applyEnchants();
    void resetEnchants();

    void onClose() override;
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    ItemData const& getItem() const { return item_; }
    EnchantsInfo const& getPending() const;
    std::shared_ptr<GUIPropertySheet> const& getPropertySheet() const { return sheet_; }
    std::shared_ptr<GUIPropertyPage> getMetasPage() const;
    std::shared_ptr<GUIPropertyPage> getUpgradePage() const;
    std::shared_ptr<GUIEnchantsLeftPanel> const& getLeftPanel() const { return leftPanel_; }
    std::shared_ptr<GUIItemCells> const& getBagGrid() const { return bagGrid_; }
    std::shared_ptr<GUIArrowScroll> const& getPageScroll() const { return pageScroll_; }
    std::shared_ptr<GUIFrameButton> const& getApplyButton() const { return applyButton_; }
    std::shared_ptr<GUIFrameButton> const& getResetButton() const { return resetButton_; }
    std::shared_ptr<GUIFrameButton> const& getBestButton() const { return bestButton_; }

    // Appends below what the frame holds a block per meta: the planned ones
    // ("enchants", then "enchants2" of `pending`), then the item's installed
    // ones; every second block is tinted.
    static void fillEnchantsStats(GUIFrame& target, ItemData const& item,
                                  EnchantsInfo const& pending, bool withTitles,
                                  bool withDescription, bool grey);
    // A block per known meta of the map (slot name → meta template id) in
    // key order; the stripe flips after each block appended. Returns the
    // stripe after the last one.
    static bool fillEnchantsFrame(GUIFrame& target, AmfMap<int> const& metas, bool withTitles,
                                  bool withDescription, bool pending, bool stripe, bool grey);
    // One meta's block; true when it got content and was appended.
    static bool addEnchantInfo(GUIFrame& target, ItemTpl const& meta, bool withTitles,
                               bool withDescription, bool pending, bool stripe, bool grey);
    // Whether the player has every attribute (attribute → required value):
    // a whole value that is not 0 and reaches the requirement.
    static bool checkEnchantAttr(AmfMap<int> const& requirements);

private:
    void buildMetasPage_();
    void listenItems_(bool on);
    void refillLeftPanel_();
    int removalCost_(ItemTpl const& meta) const;

    std::shared_ptr<GUIPropertySheet> sheet_;
    std::shared_ptr<GUIMainEnchantsPage> metasPage_;
    std::shared_ptr<GUIUpgradePage> upgradePage_;
    std::shared_ptr<GUIItemCells> bagGrid_;
    std::shared_ptr<GUIArrowScroll> pageScroll_;
    std::shared_ptr<GUIEnchantsLeftPanel> leftPanel_;
    std::shared_ptr<GUIFrameButton> applyButton_, resetButton_, bestButton_;
    std::shared_ptr<GUIFrame> listSide_, bagSide_;
    std::shared_ptr<GUIWidget> separator_;
    ItemData item_;
    std::unique_ptr<EnchantsInfo> pending_;
    int removalMetaTplId_ = 0;
    int removalRow_ = 0;
};
