// GUIClanChestPage: the ledger page of the clan window ("Бухгалтерия"): the
// history of the clan treasury's operations as "getClanLedger" returns it,
// newest first under day rows, narrowed by a member's nick (a picker of the
// nicks of the last reply), a date range (two calendars) and nine kinds of
// operation (checkboxes in a popup behind the gear the caption strip shows
// beside the title; the clan window hands that holder out through
// GUIClanInfoWindow::getActFiltersBtnPtr). It fetches nothing by itself:
// each showing asks for "Обновить". Only a member with the clan right
// "chest_log" sees the content; every check of the right drops the records.
// ClanChestProvider filters a few records a frame from the page's per-frame
// hook while a gear turns in place of the list. GL thread only.
#pragma once

#include "gui/controls/GUIPropertyPage.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/windows/treasury/ClanChestProvider.h"
#include "platform/engine/Geometry.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>

#include <array>
#include <memory>
#include <set>
#include <string>

class GUIAuctionButton;
class GUILabel;
class GUIPropertySheet;
class GUISimpleGear;
class GUISpriteButton;
class GUITextEdit;
class GUIVirtualizedListPanel;

class GUIClanChestPage : public GUIPropertyPage {
public:
    using KindBox = Gui::Default::Button::Detail::CheckboxFrame;
    using Button = Gui::Default::Button::Detail::SkinnedButton;
    static constexpr std::size_t kKinds = 9;

    static std::shared_ptr<GUIClanChestPage>
    clanChestPage(std::string const& icon, std::string const& title, engine::Size size,
                  std::shared_ptr<GUIPropertySheet> const& sheet) {
        return Morvik::create<GUIClanChestPage>(icon, title, size, sheet);
    }
    GUIClanChestPage(std::string const& icon, std::string const& title, engine::Size size,
                     std::shared_ptr<GUIPropertySheet> const& sheet);
    ~GUIClanChestPage() override;
    void init_construct() override;

    void onLoad() override;
    // Empties the list (the records stay) and closes an open kind popup.
    void onUnload() override;

    // Re-filters the loaded records with the controls; nothing while the
    // hint stands (no reply shown yet, or an empty one).
    void applyFilter();
    // Unchecks every kind, empties the nick and dates and lists everything.
    void resetFilter();
    // Shows the content or the refusal, as "chest_log" says; drops the records.
    void refreshClanRight();
    // Empties the list the provider shows and tells the list.
    void clear();
    // While true: the gear turns in place of the list, for at least three
    // frames from now.
    void setShowLoader(bool show);
    void showMainFrame(bool show);
    static std::string getGearIcon() { return "static/data/gui/icons/gear_normal.png"; }

    // 179: the reply; 183, 195, 196: the right is checked again.
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void clientUpdate(float dt) override;
    void onWidgetAction(GUIWidget* sender, int tag, int evt, WidgetParam param) override;

    std::shared_ptr<GUIFrame> const& getGearHolder() const { return gearHolder_; }
    std::shared_ptr<GUISpriteButton> const& getGearButton() const { return gearButton_; }
    std::shared_ptr<GUILabel> const& getHintLabel() const { return hintLabel_; }
    std::shared_ptr<GUILabel> const& getDeniedLabel() const { return deniedLabel_; }
    std::shared_ptr<GUILabel> const& getRetentionLabel() const { return retentionLabel_; }
    std::shared_ptr<GUIFrame> const& getMainFrame() const { return mainFrame_; }
    std::shared_ptr<GUITextEdit> const& getNameField() const { return nameField_; }
    std::shared_ptr<GUIAuctionButton> const& getFromButton() const { return fromButton_; }
    std::shared_ptr<GUIAuctionButton> const& getToButton() const { return toButton_; }
    std::array<std::shared_ptr<KindBox>, kKinds> const& getKindBoxes() const { return kindBoxes_; }
    std::shared_ptr<GUIFrame> const& getKindPanel() const { return kindPanel_; }
    std::shared_ptr<Button> const& getFilterButton() const { return filterButton_; }
    std::shared_ptr<Button> const& getResetButton() const { return resetButton_; }
    std::shared_ptr<Button> const& getRefreshButton() const { return refreshButton_; }
    std::shared_ptr<Button> const& getShowAllButton() const { return showAllButton_; }
    std::shared_ptr<ClanChestProvider> const& getProvider() const { return provider_; }
    std::shared_ptr<GUIVirtualizedListPanel> const& getRecordList() const { return recordList_; }
    std::shared_ptr<GUISimpleGear> const& getLoader() const { return loader_; }
    bool getIsLoading() const { return loading_; }
    int getLoaderCountdown() const { return loaderCountdown_; }
    int getVisibleRows() const { return visibleRows_; }
    std::set<std::string> const& getMemberNicks() const { return memberNicks_; }

private:
    void buildFilterPanel_(GUIFrame& panel);
    void buildKindPanel_();
    void onLedger_(EventData const& data);
    void startFiltering_();
    // The filter the controls give.
    ClanChestProvider::Filter filterOf_() const;
    std::weak_ptr<GUIClanChestPage> weakSelf_();
    void openCalendar_(std::shared_ptr<GUIAuctionButton> const& button,
                       boost::gregorian::date GUIClanChestPage::*date);

    engine::Size size_;
    std::shared_ptr<GUILabel> hintLabel_;
    std::shared_ptr<GUILabel> deniedLabel_;
    std::shared_ptr<GUIFrame> mainFrame_;
    std::shared_ptr<GUITextEdit> nameField_;
    std::shared_ptr<GUIAuctionButton> fromButton_;
    std::shared_ptr<GUIAuctionButton> toButton_;
    std::weak_ptr<GUIPropertySheet> sheet_;
    std::array<std::shared_ptr<KindBox>, kKinds> kindBoxes_;
    std::shared_ptr<GUIFrame> gearHolder_;
    std::shared_ptr<GUISpriteButton> gearButton_;
    std::shared_ptr<GUIFrame> kindPanel_;
    std::shared_ptr<Button> filterButton_;
    std::shared_ptr<Button> resetButton_;
    std::shared_ptr<Button> refreshButton_;
    std::shared_ptr<Button> showAllButton_;
    std::shared_ptr<GUILabel> retentionLabel_;
    std::shared_ptr<ClanChestProvider> provider_;
    std::shared_ptr<GUIVirtualizedListPanel> recordList_;
    std::shared_ptr<GUIFrame> listHolder_;
    std::shared_ptr<GUISimpleGear> loader_;
    bool refilterPending_ = false;
    int loaderCountdown_ = 0;
    bool loading_ = false;
    int visibleRows_ = 0;
    boost::gregorian::date fromDate_;
    boost::gregorian::date toDate_;
    std::set<std::string> memberNicks_;
};
