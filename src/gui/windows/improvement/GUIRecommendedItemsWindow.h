// GUIRecommendedItemsWindow ("recItemsWindow"): for one equipment slot, or
// the slots that hold the same kind of item, the best items the player
// could wear there: the best group the player can obtain now and the group
// just above it, each item a recommendation row (as the recommended metas
// window's). A ribbon and a banner stick out above it. A snapshot built at
// each opening; it sends nothing and listens to nothing. GL thread only.
#pragma once

#include "gui/toolkit/GUIWindow2.h"
#include "gui/windows/improvement/RecommendationRows.h"

#include <memory>
#include <vector>

class GUIBatchSprite;
class GUIItemCell;
class GUILabel;
class GUIListPanel;
class GUISprite;
class Slot;
struct ItemButtonsData;

class GUIRecommendedItemsWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIRecommendedItemsWindow> createRecommendedWindow() {
        return Morvik::create<GUIRecommendedItemsWindow>();
    }
    // Higher skills sum first, then lower level, then higher "slotId",
    // "trend", "quality", "realPrice", "price"; equal items keep their order.
    static void sortItems(std::vector<ItemButtonsData>& items);

    GUIRecommendedItemsWindow();
    ~GUIRecommendedItemsWindow() override;
    void init_construct() override;

    // Rebuilds the list for the slots (the first one names the heading) and
    // opens the window.
    void openWithSlots(std::vector<Slot const*> const& slots);
    void addButtons(std::shared_ptr<GUIFrame> const& buttonFrame, int itemTplId);

    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    std::shared_ptr<GUIListPanel> const& getList() const { return list_; }
    std::shared_ptr<GUILabel> const& getHeaderLabel() const { return headerLabel_; }
    std::shared_ptr<GUIWidget> const& getContinueButton() const { return continueButton_; }
    std::shared_ptr<GUIBatchSprite> const& getRibbon() const { return ribbon_; }
    std::shared_ptr<GUISprite> const& getBanner() const { return banner_; }
    std::shared_ptr<GUIItemCell> getCell(int itemTplId) const { return rows_.getCell(itemTplId); }

private:
    std::shared_ptr<GUIWidget> continueButton_;
    std::shared_ptr<GUIListPanel> list_;
    std::shared_ptr<GUILabel> headerLabel_;
    std::shared_ptr<GUIBatchSprite> ribbon_;
    std::shared_ptr<GUISprite> banner_;
    Gui::Improvement::RecommendationRows rows_;
};
