// Modules::Collections::Page: the tab of one collection type in the
// collections window. It chooses which collections of the type to list (the
// administrator flag, the goal target, the level range and the player's
// stored filters), sorts them by "order", target quality and id, and shows
// them a screenful of rows at a time with a page slider underneath; the rows
// of a page appear one every 0.05 s. The window keeps one page per type for
// its lifetime; a page builds its widgets when selected and drops them when
// deselected. GL thread only.
#pragma once

#include "gui/controls/GUIPropertyPage.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class GUIArrowScroll;
class GUIFrame;

namespace Template {
class Collection;
class CollectionType;
} // namespace Template

namespace Modules::Collections {

namespace Detail {
class WindowBase;
}

class Page : public GUIPropertyPage {
public:
    Page(int width, int height, Detail::WindowBase* window, Template::CollectionType const* type);
    ~Page() override;
    void init_construct() override;

    void onLoad() override;
    void onUnload() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    void setupCollectionPtrs();
    void setItemsPage(unsigned page);
    // The next load shows the page of rows that holds the collection.
    void setPageUsingCollectionId(int collectionId, bool flag);
    // The page keeps its type and its collections by id (a new login replaces
    // the template tables); each is looked up in the current tables, and
    // one they no longer hold is left out.
    Template::CollectionType const* getCollectionType() const;
    bool getIsFilterUpdated() const { return isFilterUpdated_; }
    void setIsFilterUpdated(bool updated) { isFilterUpdated_ = updated; }
    void updatePropertySheetHeader();
    void updateWidgets();
    void updateAllWidgets();
    void clearWidgets();
    bool getIsHilight(int collectionId) const;

    std::vector<Template::Collection const*> getCollections() const;
    unsigned getCurrentItemsPage() const { return currentItemsPage_; }
    unsigned getItemsPerPage() const { return itemsPerPage_; }
    int getRowHeight() const { return rowHeight_; }
    std::shared_ptr<GUIFrame> const& getRowsFrame() const { return rowsFrame_; }
    std::shared_ptr<GUIArrowScroll> const& getPageSlider() const { return pageSlider_; }

private:
    void setupWidgets();
    bool isListed(Template::Collection const& collection) const;

    Detail::WindowBase* window_;
    std::optional<int> collectionTypeId_;
    std::shared_ptr<GUIFrame> rowsFrame_;
    std::shared_ptr<GUIArrowScroll> pageSlider_;
    unsigned currentItemsPage_ = 0;
    unsigned itemsPerPage_ = 0;
    std::vector<int> collectionIds_;
    int rowHeight_ = 0;
    bool isFilterUpdated_ = false;
    std::function<void()> pendingShowAction_;
    // The row creations still waiting; dropped when the rows are cleared.
    std::shared_ptr<int> rowsGeneration_;
};

} // namespace Modules::Collections
