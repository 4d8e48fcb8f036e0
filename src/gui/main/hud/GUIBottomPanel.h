// GUIBottomPanel: the strip along the bottom of the main screen in play and
// in a battle. Left to right: the chat button, the belt switcher, the current
// belt (quick-use item cells), a slider, the morok belt, a second slider,
// the linked bar, the link-preset switcher and the shop button, with load
// bars over the two belts. Dragging a slider shares the strip's width
// between the three bars; on release the division snaps to whole cells and
// is stored in the player's custom data. Bag changes only mark the belts
// dirty: they are rebuilt at most once a frame. Built once per widget set
// by the window registry; the main GUI drives it from its states and events,
// and it listens on the bus and the battle model itself. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>

class GUIBeltProgress;
class GUIBeltSwitcher;
class GUIItemCells;
class GUILabel;
class GUIListPanel;
class GUIShopButton;
class GUISpriteButton;
class TargetObjectVO;

class GUIBottomPanel : public GUIFrame {
public:
    static constexpr int kLeftSliderTag = -29;
    static constexpr int kRightSliderTag = -30;
    static constexpr char const* kCellImage = "static/data/gui/bottom/bottom_cell.png";

    static std::shared_ptr<GUIBottomPanel> bottomPanel() {
        return Morvik::create<GUIBottomPanel>();
    }
    GUIBottomPanel();
    ~GUIBottomPanel() override;
    void init_construct() override;

    // ---- Bars ----
    // Refills both belts from the player's lists; with autoAdd, bag items
    // lying in a belt's place but missing from its list are appended and the
    // lists stored.
    void refreshBelt(bool autoAdd);
    void refreshShortcuts();
    void refreshCapacity();
    void refreshAutocharge();
    void updateCellsEnableState();
    void setActiveBelt(std::string const& place);
    void setActiveLinked(std::string const& place);
    // The battle's belt source type names the belt; the switcher locks.
    void setActiveBeltSrcType(int srcType);
    void disableBeltSwitcher();
    void setBeltWeightVisible(bool visible);
    int getCurBeltTotalWeight() const;
    int getMorokBeltTotalWeight() const;
    // The template shown in that belt cell, 0 for none.
    int getBeltItemTplId(int index) const;
    // Uses the belt item of that template in the battle, when its cell is
    // available.
    bool useBeltItem(int tplId);
    void showPointer(bool show);

    // ---- Sliders ----
    // Re-fits the strip round the slider that moved (or is to be re-fitted);
    // a settled slider snaps to whole cells, and with save its position is
    // stored.
    void slidePanel(GUIWidget* slider, bool moving, bool save);
    // Stored positions (GUI units); nothing unless both are at least 1.
    void refreshSliders(int leftX, int rightX);
    void onGuiResized();

    // ---- Chat badge and goals ----
    void setExclamationChatValue(int value);
    void removeExclamationChatIcon();
    void setGoalHilight(TargetObjectVO const& target);
    void removeGoalHilight();
    // The shop button's highlight last set, "" when none.
    std::string getGoalHilight() const;

    // ---- Parts ----
    float getCellWidth() const { return cellWidth_; }
    float getCellHeight() const { return cellHeight_; }
    bool isBeltDirty() const { return beltDirty_; }
    std::shared_ptr<GUISpriteButton> const& getLeftSlider() const { return leftSlider_; }
    std::shared_ptr<GUISpriteButton> const& getRightSlider() const { return rightSlider_; }
    std::shared_ptr<GUIBeltSwitcher> const& getBeltSwitcher() const { return beltSwitcher_; }
    std::shared_ptr<GUIBeltSwitcher> const& getLinkSwitcher() const { return linkSwitcher_; }
    std::shared_ptr<GUIListPanel> const& getBeltList() const { return beltList_; }
    std::shared_ptr<GUIListPanel> const& getMorokList() const { return morokList_; }
    std::shared_ptr<GUIListPanel> const& getLinkedList() const { return linkedList_; }
    std::shared_ptr<GUIItemCells> const& getBeltCells() const { return beltCells_; }
    std::shared_ptr<GUIItemCells> const& getMorokCells() const { return morokCells_; }
    std::shared_ptr<GUIItemCells> const& getLinkedCells() const { return linkedCells_; }
    std::shared_ptr<GUIShopButton> const& getShopButton() const { return shopButton_; }
    std::shared_ptr<GUISpriteButton> const& getChatButton() const { return chatButton_; }
    std::shared_ptr<GUILabel> const& getChatBadgeLabel() const { return badgeLabel_; }
    // How many times the belts were rebuilt.
    int getBeltRefreshCount() const { return beltRefreshes_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void clientUpdate(float dt) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    void fillBelt_(GUIItemCells& cells, std::string const& place, bool fight);
    void slideLeft_(float inset, float rightInset, bool moving);
    void slideRight_(float rightInset, bool moving);
    // Moves a slider to x keeping its bottom.
    void moveSlider_(GUISpriteButton& slider, float x);
    // The snap of a distance to whole cells: how far to move.
    float snapShift_(float distance) const;
    void onChatPush_();
    void refreshLinkSwitcher_();

    float cellWidth_ = 0;
    float cellHeight_ = 0;
    bool beltWeightVisible_ = true;
    bool beltDirty_ = false;
    int beltRefreshes_ = 0;
    std::shared_ptr<GUISpriteButton> leftSlider_, rightSlider_;
    std::shared_ptr<GUIBeltSwitcher> beltSwitcher_, linkSwitcher_;
    std::shared_ptr<GUIListPanel> beltList_, morokList_, linkedList_;
    std::shared_ptr<GUIItemCells> beltCells_, morokCells_, linkedCells_;
    std::shared_ptr<GUIBeltProgress> beltBar_, morokBar_;
    std::shared_ptr<GUIShopButton> shopButton_;
    std::shared_ptr<GUISpriteButton> chatButton_;
    std::shared_ptr<GUIFrame> chatFrame_;
    std::shared_ptr<GUIFrame> badgeFrame_;
    std::shared_ptr<GUILabel> badgeLabel_;
};
