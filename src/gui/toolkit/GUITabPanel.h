// GUITab and GUITabPanel: the strip of selectable tabs above a tabbed area.
// A tab is a small frame with an unselected and a selected skin (tilesets 0
// and 1) around a body widget, carrying one user-data widget (the property
// sheet keeps its page there) and an integer id (the node's id). The panel
// keeps its tabs in a row where neighbours overlap, shows a window of
// consecutive tabs with a scroll button at each end when they do not fit its
// fixed width, and can show a goal pointer beside one tab. It tells its
// delegate 326 when a press picked another tab and 327 when the press was on
// the selected one, the tab's id as the value. Property sheets and windows
// with tabs build them; the panel lives here, above the controls, because its
// goal pointer is the toolkit's ActionPointer. GL thread only.
#pragma once

#include "gui/controls/GUISpriteButton.h"
#include "gui/core/GUIFrame.h"
#include "gui/toolkit/ActionPointer.h"
#include "gui/toolkit/SelectionActions.h"

#include <memory>
#include <string>
#include <vector>

class GUITab : public GUIFrame {
public:
    static std::shared_ptr<GUITab> tabEmpty() { return Morvik::create<GUITab>(nullptr); }
    static std::shared_ptr<GUITab> tabWithBody(std::shared_ptr<GUIWidget> body) {
        return Morvik::create<GUITab>(std::move(body));
    }

    explicit GUITab(std::shared_ptr<GUIWidget> body);
    ~GUITab() override;
    void init_construct() override;

    void setBody(std::shared_ptr<GUIWidget> body);
    std::shared_ptr<GUIWidget> const& getBody() const { return body_; }
    void setTabUserData(std::shared_ptr<GUIWidget> data) { userData_ = std::move(data); }
    std::shared_ptr<GUIWidget> const& getTabUserData() const { return userData_; }

    // Builds the two skins now, or `delay` seconds later from the tab's own
    // action queue.
    void setTilesets(std::string const& unselected, std::string const& selected, float delay);

    void setIsSelected(bool selected) override;
    void setIsEnabled(bool enabled) override;

private:
    void buildTilesets_(std::string const& unselected, std::string const& selected);

    std::shared_ptr<GUIWidget> userData_;
    std::shared_ptr<GUIWidget> body_;
    std::shared_ptr<GUIWidget> initialBody_;
};

class GUITabPanel : public GUIFrame {
public:
    using Button = std::shared_ptr<GUISpriteButton>;

    static std::shared_ptr<GUITabPanel> tabPanel(std::string const& unselected,
                                                 std::string const& selected, int width,
                                                 Button left, Button right, Button leftActive,
                                                 Button rightActive);
    static std::shared_ptr<GUITabPanel> tabPanelDefault(int width);
    static std::shared_ptr<GUITabPanel> tabPanelSmall(int width, bool withScrollButtons);
    // Not a tab panel: the caption bar put under a big one.
    static std::shared_ptr<GUIFrame> tabPanelCaptionFrameDefault(int width, bool map);

    GUITabPanel(std::string unselected, std::string selected, int width, Button left, Button right,
                Button leftActive, Button rightActive);
    ~GUITabPanel() override;
    void init_construct() override;

    // ---- Tabs ----
    void addTab(std::shared_ptr<GUITab> const& tab, int id, bool atFront, float delay);
    void addTabWithBody(std::shared_ptr<GUIWidget> const& body, int id, bool atFront, float delay);
    void removeTab(std::shared_ptr<GUITab> const& tab);
    void removeAllTabs();
    int getTabCount() const { return static_cast<int>(tabs_.size()); }
    std::shared_ptr<GUITab> getTabById(int id) const;
    int getTabIndexById(int id) const;
    bool isTabExist(std::shared_ptr<GUITab> const& tab) const;
    std::vector<std::shared_ptr<GUITab>> const& getTabs() const { return tabs_; }
    std::shared_ptr<GUITab> const& getSelectedTab() const { return selected_; }

    // ---- Selection ----
    bool selectTabById(int id, bool keepPosition);
    std::shared_ptr<GUITab> selectFirstTab();
    void setTabsEnabled(bool enabled);
    void setTabTextAlt(int id, std::string const& text);

    // ---- Window of shown tabs ----
    void setVisibleTabs(int first, int count);
    void setTabsIsVisible(int from, int to, bool visible);
    void setAllTabsIsVisible(bool visible) { setTabsIsVisible(0, getTabCount(), visible); }
    void scrollTabs(int delta);
    int getMaxTotalTabs(int available);
    void updateScrollButtons(engine::Size const& size = {});
    int getFirstVisible() const { return firstVisible_; }
    int getVisibleCount() const { return visibleCount_; }

    // ---- Layout ----
    void setButtonOffset(int left, int right);
    void setTabAligment(int kind, int spacing);
    void setKeepTabsPositionOnTabsLoad(bool keep) { keepTabsPosition_ = keep; }
    std::shared_ptr<GUIFrame> const& getTabRow() const { return tabRow_; }
    Button const& getLeftButton() const { return left_; }
    Button const& getRightButton() const { return right_; }
    Button const& getLeftActiveButton() const { return leftActive_; }
    Button const& getRightActiveButton() const { return rightActive_; }

    // ---- Goal pointer ----
    void showTabPointer(int id, bool mirrored);
    void removeTabPointer();
    void positionPointer();
    std::shared_ptr<ActionPointer> const& getPointer() const { return pointer_; }
    int getPointerTabId() const { return pointerTabId_; }

    void setWidthAndHeight(int width, int height) override;
    void onWidgetAction(GUIWidget* sender, int id, int evt, WidgetParam param) override;

private:
    // Each tab is drawn over its right-hand neighbour: the last gets z 0.
    void renumberZ_();
    int freeIdFor_(int id) const;
    // The tab row's width measured without a layout: with its first `count`
    // tabs shown, or for a row whose shown tabs' spaces and widths add up to
    // `sum`. Only a row laid out as a row with an automatic width is
    // measurable so.
    bool rowIsMeasurable_() const;
    int rowWidthWithFirst_(int count) const;
    int rowWidthOf_(int sum) const;
    // Shows the tabs first … first + count − 1, hides the others, and lays
    // the row out once.
    void showOnly_(int first, int count);

    bool busy_ = false;
    bool updatingButtons_ = false;
    // The row's layout kind while a batch of visibility changes holds it.
    int heldRowLayout_ = -1;
    bool keepTabsPosition_ = false;
    std::vector<std::shared_ptr<GUITab>> tabs_;
    std::string unselectedPattern_, selectedPattern_;
    int firstVisible_ = 0;
    int visibleCount_ = 0;
    std::shared_ptr<GUITab> selected_;
    std::shared_ptr<GUIFrame> tabRow_;
    Button left_, right_, leftActive_, rightActive_;
    std::shared_ptr<ActionPointer> pointer_;
    int pointerTabId_ = 0;
    int requestedWidth_;
};
