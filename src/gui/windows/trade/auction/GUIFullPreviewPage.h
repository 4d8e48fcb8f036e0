// GUIFullPreviewPage: the auction's search page. The name and qualities in
// a first band, the level range, the classes, "Сбросить параметры" and
// "Искать" in a second; below them the category tree at the left and the
// lot list (mode "") filling the rest. "Искать" hands the filters to the
// lot list, which sends the query; reset puts the filters back without a
// query; searchByItem fills them from an item template and searches.
// clearBasePage (the window closing) drops the tree and the list: the next
// load makes them again, the other filters keep what they held. GL thread.
#pragma once

#include "gui/controls/GUIPropertyPage.h"

#include <memory>

class GUIAuctionBasePage;
class GUIAuctionButton;
class GUIFilterCatagories;
class GUIFilterLevel;
class GUIFilterName;
class GUIFilterQualities;
class GUIFilterTrends;
class GUISeparator;

class GUIFullPreviewPage : public GUIPropertyPage {
public:
    static std::shared_ptr<GUIFullPreviewPage> fullPreviewPage() {
        return Morvik::create<GUIFullPreviewPage>();
    }
    static int CATEGORIES_WIDTH();
    static int TOP_HEIGHT();

    GUIFullPreviewPage();
    ~GUIFullPreviewPage() override;
    void init_construct() override;

    void onLoad() override;
    void onUnload() override {}
    void applyAuctionSearch();
    void reset();
    virtual void searchByItem(int itemTplId);
    void clearBasePage();

    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    std::shared_ptr<GUIFilterName> const& getNameFilter() const { return nameFilter_; }
    std::shared_ptr<GUIFilterQualities> const& getQualitiesFilter() const {
        return qualitiesFilter_;
    }
    std::shared_ptr<GUIFilterLevel> const& getLevelFilter() const { return levelFilter_; }
    std::shared_ptr<GUIFilterTrends> const& getTrendsFilter() const { return trendsFilter_; }
    std::shared_ptr<GUIAuctionButton> const& getResetButton() const { return resetButton_; }
    std::shared_ptr<GUIAuctionButton> const& getSearchButton() const { return searchButton_; }
    std::shared_ptr<GUIFilterCatagories> const& getCategoriesFilter() const {
        return categoriesFilter_;
    }
    std::shared_ptr<GUIAuctionBasePage> const& getBasePage() const { return basePage_; }

private:
    std::shared_ptr<GUIFilterName> nameFilter_;
    std::shared_ptr<GUIFilterQualities> qualitiesFilter_;
    std::shared_ptr<GUISeparator> topSeparator_;
    std::shared_ptr<GUISeparator> bandSeparator_;
    std::shared_ptr<GUISeparator> listSeparator_;
    std::shared_ptr<GUIFilterLevel> levelFilter_;
    std::shared_ptr<GUISeparator> columnSeparator_;
    std::shared_ptr<GUIFilterTrends> trendsFilter_;
    std::shared_ptr<GUIAuctionButton> resetButton_;
    std::shared_ptr<GUIAuctionButton> searchButton_;
    std::shared_ptr<GUIFilterCatagories> categoriesFilter_;
    std::shared_ptr<GUIAuctionBasePage> basePage_;
};
