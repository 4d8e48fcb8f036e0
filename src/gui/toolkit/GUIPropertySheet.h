// GUIPropertySheet: the tabbed container that frames most windows: a big tab
// strip across its top, an optional caption bar beneath it and a page area
// that shows one GUIPropertyPage at a time. Pages are loaded lazily: a page
// gets onLoad, sized to the content view, when it becomes the shown page and
// onUnload when another takes its place or the window unloads the sheet.
// Each page has one tab that keeps the page as its user data; the sheet finds
// pages and tabs through that link, in tab order, so removing a page in the
// middle leaves every other page reachable. A window builds the sheet, adds
// its pages and calls load() and unload() from its open and close hooks.
// GL thread only.
#pragma once

#include "gui/controls/GUIPropertyPage.h"
#include "gui/core/GUIFrame.h"
#include "gui/toolkit/GUITabPanel.h"

#include <memory>
#include <string>

class GUIPropertySheet : public GUIFrame {
public:
    using Page = std::shared_ptr<GUIPropertyPage>;

    // A caption width or tabs width of 0 means the sheet's client width; the
    // last flag is not used.
    static std::shared_ptr<GUIPropertySheet> propertySheet(engine::Size const& size,
                                                           bool withCaption, int leftOffset,
                                                           int rightOffset, int captionWidth,
                                                           int tabsWidth, bool flag);

    GUIPropertySheet(engine::Size const& size, bool withCaption, int leftOffset, int rightOffset,
                     int captionWidth, int tabsWidth);
    ~GUIPropertySheet() override;
    void init_construct() override;

    // ---- Pages ----
    void addPageWithoutLoading(Page const& page, int titleWidth, std::string const& hint,
                               float delay);
    void addPage(Page const& page, int titleWidth, std::string const& hint, float delay);
    void setCurrentPage(Page const& page);
    void selectPage(Page const& page);
    void load();
    void unload();
    void removePage(Page const& page);
    void removeAllPages();
    Page getPageByIndex(int index) const;
    int getPagesCount() const;
    Page const& getCurrentPage() const { return currentPage_; }
    std::shared_ptr<GUITab> tabByPage(Page const& page) const;
    engine::Size getContentViewSize() const;

    // ---- Tab strip ----
    void setTabPanelButtonOffset(int left, int right);
    void setTabPointerToPage(Page const& page, bool mirrored);
    void removeTabPointer();
    void movePagesOnTop();

    std::shared_ptr<GUITabPanel> const& getTabPanel() const { return tabPanel_; }
    std::shared_ptr<GUIFrame> const& getCaptionBar() const { return captionBar_; }
    std::shared_ptr<GUIFrame> const& getPageArea() const { return pageArea_; }
    std::shared_ptr<GUIFrame> const& getContentView() const { return contentView_; }

    void setWidthAndHeight(int width, int height) override;
    void onWidgetAction(GUIWidget* sender, int id, int evt, WidgetParam param) override;

private:
    std::shared_ptr<GUITabPanel> tabPanel_;
    Page currentPage_;
    std::shared_ptr<GUIFrame> pageArea_;
    std::shared_ptr<GUIFrame> contentView_;
    std::shared_ptr<GUIFrame> captionBar_;
    bool withCaption_;
    int leftOffset_, rightOffset_, captionWidth_, tabsWidth_;
};
