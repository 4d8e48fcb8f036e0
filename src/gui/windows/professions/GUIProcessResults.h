// GUIProcessResults: the window of what a finished process (a gathering, a
// battleground, another process the server ends) brought: a ribbon above
// the window (a green win or red defeat after a battleground, a blue
// congratulation otherwise), the awards (GUIAwardsFrame), the damaged items
// and "Закрыть". Gathering results that arrive while it shows gathering
// results are added to what it shows. Results (Evt 123) that arrive in a
// fight or during the dice game wait, the later replacing the earlier,
// until the main GUI calls openDelayed outside a fight. The main GUI makes
// one and keeps it. GL thread only.
#pragma once

#include "amf/AmfMap.h"
#include "gui/core/GUIFrame.h"
#include "gui/toolkit/GUIWindow2.h"
#include "messages/records/ReputationRecords.h"

#include <map>
#include <memory>
#include <string>

class GUIBatchSprite;
class GUIFrameButton;
class GUIItemCells;
class GUIListPanel;
class GUINegativeDamagedItems;

// Adds each value of `add` to the entry of `into` under the same key
// (missing entries start at 0), held at the ends of the int range.
void updateMap(AmfMap<int>& into, AmfMap<int> const& add);

// What the player received, top down: heading, experience, honours, money,
// attributes and the items (their pieces follow the bag). Items, attributes
// and experience add up over merged results; money and honours show the
// newest results.
class GUIAwardsFrame : public GUIFrame {
public:
    static std::shared_ptr<GUIAwardsFrame> awardsFrame(ProcessResultsData const& results,
                                                       int width) {
        return Morvik::create<GUIAwardsFrame>(results, width);
    }
    GUIAwardsFrame(ProcessResultsData results, int width);
    ~GUIAwardsFrame() override;
    void init_construct() override;

    void refreshAwards(ProcessResultsData const& results, bool add, int width);
    // The item cells again from the kept items and the bag.
    void refreshItems();
    std::shared_ptr<GUIFrame> createAndAddSubFrame(int width);

    std::shared_ptr<GUIItemCells> const& getItemCells() const { return itemCells_; }
    AmfMap<int> const& getDroppedItems() const { return droppedItems_; }
    AmfMap<int> const& getAttributes() const { return attributes_; }
    int getExperience() const { return experience_; }

private:
    ProcessResultsData initial_;
    int initialWidth_;
    std::shared_ptr<GUIItemCells> itemCells_;
    AmfMap<int> droppedItems_;
    AmfMap<int> attributes_;
    std::map<std::string, int> bagCounts_;
    int experience_ = 0;
};

class GUIProcessResults : public GUIWindow2 {
public:
    static std::shared_ptr<GUIProcessResults> createGuiProcessResults() {
        return Morvik::create<GUIProcessResults>();
    }
    GUIProcessResults();
    ~GUIProcessResults() override;
    void init_construct() override;

    void openWithResults(ProcessResultsData const& results);
    // Shows the waiting results unless a fight is still on.
    void openDelayed();
    void fillHeader(ProcessResultsData const& results);
    void buildHeader(std::string const& ribbon, std::string const& textPicture,
                     std::string const& icon);
    void clear();
    // Results held back in a fight or during the dice game.
    bool hasPendingResults() const { return pending_; }

    std::shared_ptr<GUIAwardsFrame> const& getAwardsFrame() const { return awardsFrame_; }
    std::shared_ptr<GUINegativeDamagedItems> const& getDamagedItems() const {
        return damagedBlock_;
    }
    std::shared_ptr<GUIBatchSprite> const& getHeader() const { return header_; }
    std::shared_ptr<GUIFrameButton> const& getCloseButton() const { return closeButton_; }
    std::shared_ptr<GUIListPanel> const& getListPanel() const { return listPanel_; }
    bool getMerged() const { return merged_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    // Only the ribbon drags the window.
    bool isMoveArea(engine::Point const& point) override;
    void onOpen() override;
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    void listenBag_(bool on);

    std::string lastType_;
    bool pending_ = false;
    ProcessResultsData pendingResults_;
    bool merged_ = false;
    std::shared_ptr<GUIFrame> content_;
    std::shared_ptr<GUIBatchSprite> header_;
    std::shared_ptr<GUIFrameButton> closeButton_;
    std::shared_ptr<GUIAwardsFrame> awardsFrame_;
    std::shared_ptr<GUINegativeDamagedItems> damagedBlock_;
    AmfMap<int> damagedItems_;
    std::shared_ptr<GUIListPanel> listPanel_;
};
