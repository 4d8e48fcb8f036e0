// GUIBag: the body of the player's bag, a frame the character window places
// beside the paper doll (createBagWithSize). It shows the items lying in
// "bag" in a paged grid of item cells, split into tabs: all items (−1), one
// per item type the bag holds (by the type's "order"), and repair (−2) for
// damaged items while "survival" is 0 or below. A caption row shows the
// tab's title, the weight against the skill "bagSize", the gear button of
// the all-items filter panel and the "Персонаж" button.
//
// It follows the player (Model: 102, 144, 145, 351) and the battle
// (ItemBattlePort::events: 51, 73, 75): events only mark it stale, and its
// per-frame hook rebuilds an open bag once, so a burst of item events costs
// one rebuild. Closing drops its tabs and empties its cells. GL thread.
#pragma once

#include "gui/core/GUIFrame.h"
#include "platform/engine/Geometry.h"
#include "user/QuestTargets.h"

#include <memory>
#include <string>

class GUIAllItemsTabSettingsPanel;
class GUIArrowScroll;
class GUICustomRichTextView;
class GUIItemCells;
class GUILabel;
class GUISpriteButton;
class GUITabPanel;
class GUIWidget;

class GUIBag : public GUIFrame {
public:
    static constexpr int kTabsTag = -123;
    static constexpr int kAllTab = -1;
    static constexpr int kRepairTab = -2;
    static constexpr char const* kTile = "static/data/gui/bagtile.png";

    static std::shared_ptr<GUIBag> createBagWithSize(engine::Size const& size, int tabRightMargin) {
        return Morvik::create<GUIBag>(size, tabRightMargin);
    }
    GUIBag(engine::Size const& size, int tabRightMargin);
    ~GUIBag() override;
    void init_construct() override;

    // ---- From the character window and the main GUI ----
    void selectFirstTab();
    // The tab of the template's type, rebuilt at once (open or not).
    void selectTabByItemTplId(int itemTplId);
    void refresh();
    void refreshAutocharge();
    void setGoalHilight(TargetObjectVO const& goal);
    void removeGoalHilight();
    TargetObjectVO const& getGoalHilight() const { return goalHilight_; }
    void applyHilight();

    // ---- Rebuilding ----
    void refreshBag();
    void refreshTabs();
    void refreshItems();
    void refreshWeight();
    void refreshFilterLabel();
    // Items (not quantities): −2 damaged in "bag", −1 every item anywhere,
    // else those of the type in "bag".
    int getItemCountOfType(int typeId) const;
    void updateEnableState();
    void fightStateHandler() { updateEnableState(); }
    void fightFinishHandler() { updateEnableState(); }
    void itemStatusHandler() { updateEnableState(); }
    std::string const& getGearIcon(bool) const;

    // ---- Reading ----
    int getCurrentTab() const { return currentTab_; }
    int getCurrentPage() const { return currentPage_; }
    bool getIsUpToDate() const { return isUpToDate_; }
    int getBagWeight() const { return bagWeight_; }
    std::shared_ptr<GUIItemCells> const& getCells() const { return cells_; }
    std::shared_ptr<GUITabPanel> const& getTabs() const { return tabs_; }
    std::shared_ptr<GUICustomRichTextView> const& getWeightText() const { return weightText_; }
    std::shared_ptr<GUILabel> const& getFilterLabel() const { return filterLabel_; }
    std::shared_ptr<GUISpriteButton> const& getGearButton() const { return gearButton_; }
    std::shared_ptr<GUIWidget> const& getPersButton() const { return persButton_; }
    std::shared_ptr<GUIArrowScroll> const& getPageArrows() const { return pageArrows_; }
    std::shared_ptr<GUIAllItemsTabSettingsPanel> const& getSettingsPanel() const {
        return settingsPanel_;
    }

    // ---- Overrides ----
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void clientUpdate(float dt) override;
    void setParentFrame(GUIFrame* frame) override;
    void onOpen() override;
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    void addTab_(std::shared_ptr<GUIWidget> const& body, int id, std::string const& hint);
    void closeSettingsPanel_();

    engine::Size size_;
    int tabRightMargin_ = 0;
    int firstVisibleTab_ = 0;
    int bagWeight_ = 0;
    std::shared_ptr<GUIFrame> captionRow_;
    std::shared_ptr<GUIItemCells> cells_;
    std::shared_ptr<GUILabel> filterLabel_;
    std::string filterLabelText_;
    std::shared_ptr<GUICustomRichTextView> weightText_;
    std::shared_ptr<GUITabPanel> tabs_;
    std::shared_ptr<GUIArrowScroll> pageArrows_;
    std::shared_ptr<GUISpriteButton> gearButton_;
    std::shared_ptr<GUIWidget> persButton_;
    std::shared_ptr<GUIAllItemsTabSettingsPanel> settingsPanel_;
    int currentTab_ = kAllTab;
    int currentPage_ = 0;
    bool isUpToDate_ = false;
    bool isEnableStateApplied_ = false;
    TargetObjectVO goalHilight_;
};
