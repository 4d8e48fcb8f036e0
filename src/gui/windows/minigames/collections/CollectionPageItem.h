// Modules::Collections::PageItem: one row of a collection page. From the top:
// the collection's title in its target's quality colour; a strip with the
// item cells (each over a small purchase control), a plus sign and the
// activator cells when there are activators, an arrow, and the target cell
// with "Собрать" or "Купить"; and a panel with the collection's effect.
// "Собрать" sends the exchange, "Купить" opens the buy window with the row's
// calculator. A failing exchange condition replaces the cells by its red
// text. The row rebuilds itself on bag, attribute, world event and money
// bonus changes. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_set>

class ActionPointer;
class CollectionBuyController;
class GUIWidget;

namespace Template {
class Collection;
} // namespace Template

namespace Modules::Collections {

// The width of one cell column of a row `width` wide.
int cellForCollectionsFrameWidth(int width);

class PageItem : public GUIFrame {
public:
    PageItem(Template::Collection const* collection, int width, std::optional<int> height,
             bool highlighted);
    ~PageItem() override;
    void init_construct() override;

    // The collection in the current tables (the row keeps its id: a new
    // login replaces the tables); null once they no longer hold it.
    Template::Collection const* getCollection() const;
    void setIsHilight(bool highlighted);
    bool getIsHilight() const { return isHilight_; }
    void updateWidgets();
    void clearWidgets();
    void buyMissingComponents();
    // The target template held in "collections"; 0 without one.
    int getTargetItemCellCount() const;
    static int getCellsAndDecorIconsLayoutSpace(int width);

    std::shared_ptr<CollectionBuyController> const& getBuyController() const {
        return buyController_;
    }
    std::shared_ptr<GUIWidget> const& getGetButton() const { return getButton_; }
    std::shared_ptr<GUIWidget> const& getBuyButton() const { return buyButton_; }
    std::shared_ptr<ActionPointer> const& getActionPointer() const { return actionPointer_; }
    // The condition's red text, or null while the exchange is allowed.
    std::shared_ptr<GUIWidget> const& getConditionLabel() const { return conditionLabel_; }
    std::unordered_set<int> const& getWatchedItemTplIds() const { return watchedItemTplIds_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

private:
    void setupWidgets();
    std::shared_ptr<GUIFrame> createTitleFrame();
    std::shared_ptr<GUIFrame> creatCellsFrame(int cellWidth);
    void setupPlusFrameActivatorsFrame(std::shared_ptr<GUIFrame>& plus,
                                       std::shared_ptr<GUIFrame>& activators, int cellWidth);
    std::shared_ptr<GUIFrame> createTargetColumn(int cellWidth, std::string const& condError);
    std::shared_ptr<GUIFrame> createItemCellAndButtonFrame(int cellWidth);
    std::shared_ptr<GUIFrame> createDecorIconFrame(std::string const& picture);
    std::shared_ptr<GUIFrame> createDescriptionPanel();

    std::optional<int> collectionId_;
    bool isHilight_;
    bool isAutoHeight_;
    std::shared_ptr<ActionPointer> actionPointer_;
    std::unordered_set<int> watchedItemTplIds_;
    std::shared_ptr<CollectionBuyController> buyController_;
    std::shared_ptr<GUIWidget> getButton_;
    std::shared_ptr<GUIWidget> buyButton_;
    std::shared_ptr<GUIWidget> conditionLabel_;
};

} // namespace Modules::Collections
